#include "invoices/ListaFaktur.h"

namespace kredana {

int WczytajListeFaktur(TBaza&, std::vector<TFaktura>& lista, std::string&) {
    lista.clear();
    return -2;
}

} // namespace kredana
