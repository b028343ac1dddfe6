// Amounts, rates and masses typed by a cashier.
#include "Fuzz.h"
#include "core/Kwoty.h"

using namespace kredana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view tekst = fuzz::Tekst(dane, rozmiar);
    TKwota kwota = 0;
    if (KwotaZTekstu(tekst, kwota)) {
        // What is read prints and reads back as the same amount.
        TKwota znowu = 0;
        fuzz::Sprawdz(KwotaZTekstu(FormatujLiczbe(kwota, 0, 6), znowu) && znowu == kwota,
                      "an amount read does not read back from its text");
        (void)FormatujKwote(kwota);
        (void)FormatujProcent(kwota);
        (void)FormatujMase(kwota);
    }
    TKwota pieniadze = 0;
    if (KwotaPieniezna(tekst, pieniadze)) {
        fuzz::Sprawdz(pieniadze % 10'000 == 0, "a money amount is not whole grosze");
    }
    return 0;
}
