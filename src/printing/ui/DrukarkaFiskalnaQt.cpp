#include "printing/ui/DrukarkaFiskalnaQt.h"

#include "platform/Komunikaty.h"
#include "printing/SekwencjaParagonu.h"

#include <QPointer>
#include <QWidget>

namespace kredana {

namespace {

QString Tekst(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

TDrukarkaFiskalnaQt::TDrukarkaFiskalnaQt(QWidget* okno, const TUstawieniaLokalne& ustawienia,
                                         const TKonfiguracjaPunktu& konfiguracja)
    : lacze(port, ustawienia, konfiguracja) {
    // Window messages are handled during each step, and the step ends as soon
    // as the printer's reply is complete.
    lacze.KrokCzekania = [this] { krok.Czekaj(kKrokDrukarkiMs); };
    lacze.KoniecKroku = [this] { krok.Przerwij(); };
    QPointer<QWidget> nad(okno);
    lacze.Komunikat = [nad](std::string_view tekst, std::string_view tytul) {
        if (tytul == "Informacja") {
            platforma::PokazInformacje(nad, Tekst(tekst));
        } else {
            platforma::PokazBlad(nad, Tekst(tekst));
        }
    };
    lacze.Pytanie = [nad](std::string_view tekst) {
        return platforma::ZadajPytanie(nad, Tekst(tekst)) == platforma::Odpowiedz::Tak;
    };
}

} // namespace kredana
