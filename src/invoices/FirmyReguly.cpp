/*
 * Checks a firm's editor data and turns it into the record to save. It also builds the warning
 * texts for refusals and for incomplete data, and searches the firm register. SprawdzFirme fills
 * TZapisFirmy, and PytanieOBrakachFirmy reads that filled record, so it is asked after a
 * successful check. A search is prepared once from the typed text by PrzygotujSzukanieFirmy.
 * ZnajdzFirme or ZnajdzNastepnaFirme then walk the list, and both test each row with FirmaPasuje.
 */
#include "invoices/FirmyReguly.h"

#include "core/Baza.h"
#include "core/Teksty.h"

namespace kredana {

TBladFirmy SprawdzFirme(const TDaneFirmy& dane, TZapisFirmy& zapis) {
    // The whole record is reset first, so a refusal returns with every later field at its default
    // and no key left from an earlier call.
    zapis = {};
    zapis.Nazwa1 = Przytnij(dane.Nazwa1);
    zapis.Nazwa2 = Przytnij(dane.Nazwa2);
    // When only the second line was typed it becomes the first, so "" / "ABC" is stored as "ABC" /
    // "".
    if (zapis.Nazwa1.empty()) {
        std::swap(zapis.Nazwa1, zapis.Nazwa2);
    }
    if (zapis.Nazwa1.empty()) {
        return TBladFirmy::PustaNazwa;
    }
    zapis.Nazwa00 = KluczSortowania(zapis.Nazwa1 + zapis.Nazwa2);
    zapis.Ulica = Przytnij(dane.Ulica);
    zapis.Miasto = Przytnij(dane.Miasto);
    // The table binds each document's text, parser, target text and target key, so one loop
    // applies the same rule to NIP, identity card and PESEL in that order.
    const struct {
        std::string_view tekst;
        bool (*parsuj)(std::string_view, std::int64_t&);
        std::string& cel;
        std::int64_t& klucz;
        TBladFirmy blad;
    } dokumenty[] = {
        {Przytnij(dane.NIP), NIPZTekstu, zapis.NIP, zapis.NIP2, TBladFirmy::NIP},
        {Przytnij(dane.NrDowodu), NrDowoduZTekstu, zapis.NrDowodu, zapis.NrDowodu2, TBladFirmy::NrDowodu},
        {Przytnij(dane.PESEL), PESELZTekstu, zapis.PESEL, zapis.PESEL2, TBladFirmy::PESEL},
    };
    for (const auto& d : dokumenty) {
        // A blank document is optional: its text stays empty and its key 0.
        if (d.tekst.empty()) {
            continue;
        }
        // A parse that succeeds but gives a key of 0 or below is still refused, and the key is
        // zeroed so the record keeps no key from a refused text.
        if (!d.parsuj(d.tekst, d.klucz) || d.klucz <= 0) {
            d.klucz = 0;
            return d.blad;
        }
        // The text is stored only after its key was accepted, so a document text in the record
        // always has a positive key.
        d.cel = d.tekst;
    }
    return TBladFirmy::Brak;
}

std::string TekstBleduFirmy(TBladFirmy blad) {
    switch (blad) {
    case TBladFirmy::PustaNazwa:
        return "Nazwa firmy nie może być pusta.";
    case TBladFirmy::NIP:
        return "NIP jest nieprawidłowy.";
    case TBladFirmy::NrDowodu:
        return "Nr dowodu jest nieprawidłowy.";
    case TBladFirmy::PESEL:
        return "PESEL jest nieprawidłowy.";
    case TBladFirmy::Brak:
        break;
    }
    // Brak, or any value outside the listed cases, gives an empty text.
    return {};
}

std::string PytanieOBrakachFirmy(const TZapisFirmy& zapis) {
    const bool bezUlicy = zapis.Ulica.empty();
    const bool bezMiasta = zapis.Miasto.empty();
    // A document counts as given only through its key; a text whose key is 0 or below does not
    // count.
    const bool bezDokumentu = zapis.NIP2 <= 0 && zapis.NrDowodu2 <= 0 && zapis.PESEL2 <= 0;
    if (!bezUlicy && !bezMiasta && !bezDokumentu) {
        return {};
    }
    std::string pytanie = "Nie podano:";
    bool wymieniono = false;
    const auto dopisz = [&](bool brak, const char* tekst) {
        if (!brak) {
            return;
        }
        // The first item goes on a new line after the heading, and later ones follow a comma.
        // Street and city missing gives "Nie podano:\r\nNazwy ulicy,\r\nNazwy miasta".
        pytanie += wymieniono ? ",\r\n" : "\r\n";
        pytanie += tekst;
        wymieniono = true;
    };
    dopisz(bezUlicy, "Nazwy ulicy");
    dopisz(bezMiasta, "Nazwy miasta");
    dopisz(bezDokumentu, "NIP lub Nr dowodu lub PESEL");
    return pytanie + "\r\n\r\nCzy mimo to zapisać dane firmy ?";
}

TSzukanieFirmy PrzygotujSzukanieFirmy(const std::string& tekst) {
    TSzukanieFirmy s;
    const std::string_view t = Przytnij(tekst);
    s.Klucz = KluczSortowania(t);
    // The identity-card parse runs only if the NIP parse failed, and PESEL only if both failed, so
    // a text read as a NIP is not tried as the others.
    if (!NIPZTekstu(t, s.NIP2) && !NrDowoduZTekstu(t, s.NrDowodu2)) {
        PESELZTekstu(t, s.PESEL2);
    }
    return s;
}

bool FirmaPasuje(const TFirma& f, const TSzukanieFirmy& s) {
    const std::string& k = s.Klucz;
    // An empty key matches no text, so a blank search falls through to the document keys.
    if (!k.empty() &&
        (ZawieraKlucz(f.Nazwa00, k) || ZawieraKlucz(f.Ulica00, k) || ZawieraKlucz(f.Miasto00, k))) {
        return true;
    }
    // Search keys of 0 or below are skipped, so firms without a document (key 0) never match a
    // search that has none either.
    if ((s.NIP2 > 0 && f.NIP2 == s.NIP2) || (s.NrDowodu2 > 0 && f.NrDowodu2 == s.NrDowodu2) ||
        (s.PESEL2 > 0 && f.PESEL2 == s.PESEL2)) {
        return true;
    }
    // A prefix match on the firms' document-text keys lets a partly typed document number find a
    // firm.
    return !k.empty() && (f.NIP00.starts_with(k) || f.NrDowodu00.starts_with(k) || f.PESEL00.starts_with(k));
}

int ZnajdzFirme(const std::vector<TFirma>& lista, const TSzukanieFirmy& szukanie, int od) {
    // A negative start is treated as 0, and a start past the end returns -1 at once.
    for (int i = od < 0 ? 0 : od; i < static_cast<int>(lista.size()); ++i) {
        if (FirmaPasuje(lista[static_cast<std::size_t>(i)], szukanie)) {
            return i;
        }
    }
    return -1;
}

int ZnajdzNastepnaFirme(const std::vector<TFirma>& lista, const TSzukanieFirmy& szukanie, int wybrany) {
    const int n = static_cast<int>(lista.size());
    // An invalid selection, which includes any row of an empty list, gives -1 instead of a search
    // from the top.
    if (wybrany < 0 || wybrany >= n) {
        return -1;
    }
    // krok runs from 1 to n, so the search ends on the selected row itself. With n = 5 and wybrany
    // 3, rows 4, 0, 1, 2, 3 are tried.
    for (int krok = 1; krok <= n; ++krok) {
        const int i = (wybrany + krok) % n;
        if (FirmaPasuje(lista[static_cast<std::size_t>(i)], szukanie)) {
            return i;
        }
    }
    return -1;
}

} // namespace kredana
