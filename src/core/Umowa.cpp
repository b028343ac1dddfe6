/*
 * Derives the display state of a contract record from its stored values. StatusUmowyOpis and
 * KolorUmowy turn the status, the flags, the term and today into a status line and a colour,
 * checking their cases in priority order. UzupelnijTekstyUmowy drives the whole process: it
 * formats the texts, computes the fees up to the return day with ObliczKoszty on the contract's
 * own rates, and then derives the day fees, the amount to return, the status and the colour. Later
 * steps use earlier results: the day count and the term feed the texts, the status and the colour,
 * and the fees feed the manual-total rate and the amount to return.
 */
#include "core/Umowa.h"

#include "core/Daty.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/ObliczKoszty.h"
#include "core/Teksty.h"
#include "core/WartosciUmowy.h"

namespace kredana {

// Assigning a value-initialised record returns every field to its member initialiser.
void WyczyscUmowe(TUmowa& umowa) {
    umowa = TUmowa{};
}

// The order of the checks is the priority. An open contract with no partial sale, exhibition or
// auction shows its term, or the days overdue. Example: with termin 100 and a KupnoOdkup contract,
// dzis 103 gives "OTWARTA - PRZETERM.: (3 DNI)" and dzis 101 gives "(1 DZIEŃ)".
std::string StatusUmowyOpis(TStatusUmowy status, TTypUmowy typUmowy, int termin, int dzis,
                            int /*DodatkoweDniDoPrzeterminowania*/, bool Odbior, bool SprzedazVATMarza,
                            bool SprzedazCzesciowa, bool Wystawa, bool WystawaCzesciowa, bool Aukcja,
                            bool AukcjaCzesciowa, bool Konfiskata, bool KonfiskataCzesciowa, bool Strata,
                            bool StrataCzesciowa, bool PrzewlaszczenieZamkniete,
                            bool PrzewlaszczenieZamknieteCzesciowa) {
    if (status == TStatusUmowy::Otwarta) {
        if (!SprzedazCzesciowa && !Wystawa && !Aukcja) {
            if (termin >= dzis) {
                return "OTWARTA - TERMIN: " + DataNaTekst(termin);
            }
            std::string poczatek;
            if (typUmowy == TTypUmowy::KupnoOdkup) {
                poczatek = "OTWARTA - PRZETERM.: (";
            } else if (typUmowy == TTypUmowy::Przechowanie) {
                poczatek = "OTW.,PRZEWŁ. - PRZETERM.: (";
            } else {
                // An overdue contract of any type other than these two gets an empty text.
                return {};
            }
            const int dni = dzis - termin;
            return poczatek + (dni == 1 ? std::string("1 DZIEŃ)") : std::to_string(dni) + " DNI)");
        }
        // This is reached only with exhibition or auction set and no partial sale; the comma
        // appears only when both are set.
        if (!SprzedazCzesciowa) {
            std::string tekst = "OTWARTA - ";
            if (Wystawa) {
                tekst += "WYSTAWA";
            }
            if (Wystawa && Aukcja) {
                tekst += ", ";
            }
            if (Aukcja) {
                tekst += "AUKCJA";
            }
            return tekst;
        }
        // From here on, partial sale is set; with no other partial flag, the plain partial-sale
        // text is used.
        if (!WystawaCzesciowa && !AukcjaCzesciowa && !KonfiskataCzesciowa && !StrataCzesciowa &&
            !PrzewlaszczenieZamknieteCzesciowa) {
            return "OTWARTA - SPRZEDAŻ CZĘŚCIOWA";
        }
        // A partial loss or a partial transfer switches to the short form, and the other partial
        // flags are appended in the order confiscation, auction, exhibition. Example: partial loss
        // with partial auction gives "OTW. - SPR.CZ.,STR,AUK".
        if (StrataCzesciowa || PrzewlaszczenieZamknieteCzesciowa) {
            std::string tekst;
            if (StrataCzesciowa && PrzewlaszczenieZamknieteCzesciowa) {
                tekst = "OTW. - SPR.CZ.,PRZ,STR";
            } else if (StrataCzesciowa) {
                tekst = "OTW. - SPR.CZ.,STR";
            } else {
                tekst = "OTW. - SPR.CZ.,PRZ";
            }
            if (KonfiskataCzesciowa) {
                tekst += ",KONF";
            }
            if (AukcjaCzesciowa) {
                tekst += ",AUK";
            }
            if (WystawaCzesciowa) {
                tekst += ",WYST";
            }
            return tekst;
        }
        if (WystawaCzesciowa && AukcjaCzesciowa && KonfiskataCzesciowa) {
            return "OTW. - SPR.CZ.,KONF,AUKCJA,WYSTAWA";
        }
        std::string tekst = "OTWARTA - SPR.CZ.";
        // When exhibition or auction is partial, short words are appended; confiscation on its own
        // is written out in full. Example: only AukcjaCzesciowa gives "OTWARTA - SPR.CZ.,AUKCJA".
        if (WystawaCzesciowa || AukcjaCzesciowa) {
            if (KonfiskataCzesciowa) {
                tekst += ",KONF";
            }
            if (AukcjaCzesciowa) {
                tekst += ",AUKCJA";
            }
            if (WystawaCzesciowa) {
                tekst += ",WYSTAWA";
            }
        } else if (KonfiskataCzesciowa) {
            tekst += ",KONFISKATA";
        }
        return tekst;
    }
    if (status == TStatusUmowy::Zamknieta) {
        // A closed contract without partial sale shows the first flag that is set, in the order
        // reception, VAT margin sale, confiscation, loss, transfer; with none set the text ends at
        // "ZAMKNIĘTA - ".
        if (!SprzedazCzesciowa) {
            std::string tekst = "ZAMKNIĘTA - ";
            if (Odbior) {
                tekst += "ODBIÓR";
            } else if (SprzedazVATMarza) {
                tekst += "SPRZEDAŻ VAT-MARŻA";
            } else if (Konfiskata) {
                tekst += "KONFISKATA";
            } else if (Strata) {
                tekst += "STRATA";
            } else if (PrzewlaszczenieZamkniete) {
                tekst += "PRZEWŁASZCZONA";
            }
            return tekst;
        }
        // The flags are counted as 0 or 1. A single flag gets its full word; two or three get
        // abbreviations in the order PRZ, STR, KONF, so partial confiscation with partial loss
        // gives "ZAMKNIĘTA - SPR.CZ.,STR,KONF".
        const int ile =
            int(KonfiskataCzesciowa) + int(StrataCzesciowa) + int(PrzewlaszczenieZamknieteCzesciowa);
        if (ile == 0) {
            return "ZAMKNIĘTA - SPRZEDAŻ CZĘŚCIOWA";
        }
        if (ile == 1) {
            if (KonfiskataCzesciowa) {
                return "ZAMKNIĘTA - SPR. CZ., KONFISKATA";
            }
            if (StrataCzesciowa) {
                return "ZAMKNIĘTA - SPR. CZ., STRATA";
            }
            return "ZAMKNIĘTA - SPR. CZ., PRZEWŁASZCZENIE";
        }
        std::string tekst = "ZAMKNIĘTA - SPR.CZ.";
        if (PrzewlaszczenieZamknieteCzesciowa) {
            tekst += ",PRZ";
        }
        if (StrataCzesciowa) {
            tekst += ",STR";
        }
        if (KonfiskataCzesciowa) {
            tekst += ",KONF";
        }
        return tekst;
    }
    // Any other status gets an empty line.
    return {};
}

// The checks run in priority order: not open is black, partial sale orange, exhibition or auction
// fuchsia, not past the term green, within the grace days blue, and red otherwise. Example: termin
// 100 with 5 grace days gives green on dzis 100, blue on 105 and red on 106; with 0 grace days the
// blue case is skipped.
std::uint32_t KolorUmowy(TStatusUmowy status, int termin, int dzis, int DodatkoweDniDoPrzeterminowania,
                         bool SprzedazCzesciowa, bool Wystawa, bool Aukcja) {
    if (status != TStatusUmowy::Otwarta) {
        return kKolorCzarny;
    }
    if (SprzedazCzesciowa) {
        return kKolorPomaranczowy;
    }
    if (Wystawa || Aukcja) {
        return kKolorFuksja;
    }
    if (dzis <= termin) {
        return kKolorZielony;
    }
    if (DodatkoweDniDoPrzeterminowania != 0 &&
        static_cast<long long>(dzis) <= static_cast<long long>(termin) + DodatkoweDniDoPrzeterminowania) {
        return kKolorNiebieski;
    }
    return kKolorCzerwony;
}

namespace {

// A negative amount, such as the unset -1, is shown as an empty text.
std::string KwotaZlLubPusty(TKwota kwota) {
    return kwota >= 0 ? FormatujKwoteZl(kwota) : std::string();
}

} // namespace

// Example: grant day 100 and return day 130 give 31 days, or 30 with Bez1Dnia; equal days give 1,
// or 0.
int IloscDniUmowy(const TUmowa& u) {
    return u.DataZwrotu - u.DataUdzielenia + (u.Bez1Dnia ? 0 : 1);
}

std::string NumerRokUmowyTekst(const TUmowa& u, const TDyrektywyPunktu& dyrektywy) {
    return NumerRokUmowyTekst(u.Numer, u.Rok, dyrektywy);
}

std::string NumerRokUmowyTekst(std::int32_t numer, std::int32_t rok, const TDyrektywyPunktu& dyrektywy) {
    std::string tekst = std::to_string(numer) + " / " + std::to_string(rok);
    // The " / II" suffix depends only on the point's switch, never on the contract.
    if (dyrektywy.WariantNumerZII) {
        tekst += " / II";
    }
    return tekst;
}

void OplataIOprocentowanieZKwotyRecznej(TKwota oplaty, TKwota kwota, int dni, TKwota& oplataZa1Dzien,
                                        TKwota& oprocentowanieZa1Dzien) {
    // With no days, the whole fee counts as the day fee; otherwise the fees are spread over the
    // days.
    oplataZa1Dzien = dni > 0 ? KwotaZUlamka(2, oplaty, dni) : oplaty;
    // A day count of zero becomes 1, so the rate is then taken over the amount alone. The product
    // is widened to __int128 because fees x 100 x kJednostkaKwoty can leave the int64 range.
    // Example: 15 zł of fees on 100 zł over 30 days gives 15 / (100 x 30) x 100 = 0,5 % a day.
    const int n = dni == 0 ? 1 : dni;
    // A contract of amount 0 has no rate to speak of: 0 rather than a
    // division by zero.
    oprocentowanieZa1Dzien = kwota == 0
                                 ? 0
                                 : KwotaZUlamka(5, static_cast<__int128>(oplaty) * 100 * kJednostkaKwoty,
                                                static_cast<__int128>(kwota) * n);
}

void UzupelnijTekstyUmowy(TUmowa& u, bool pokazujGodzine, int dzis, const TDyrektywyPunktu& dyrektywy) {
    u.TypUmowyTekst = TypUmowyNazwa(u.TypUmowy);
    u.RodzajPrzedmiotuTekst = RodzajPrzedmiotuNazwa(u.RodzajPrzedmiotu);
    u.NumerRokTekst = NumerRokUmowyTekst(u, dyrektywy);
    // With no surname, only the first name is used, so the text never starts with a blank.
    u.NazwiskoImie = u.Nazwisko.empty() ? u.Imie : u.Nazwisko + " " + u.Imie;

    // The stored REAL date-time is split into its day and its second for the text with the hour.
    if (pokazujGodzine) {
        const TDataCzas dc = DataCzasZLiczby(u.DataCzasUdzielenia);
        u.DataCzasUdzieleniaTekst = DataCzasNaTekst(dc.Dzien, dc.Sekunda, true);
    } else {
        u.DataCzasUdzieleniaTekst = DataNaTekst(u.DataUdzielenia);
    }
    u.DataUdzieleniaTekst = DataNaTekst(u.DataUdzielenia);
    u.DataZwrotuTekst = DataNaTekst(u.DataZwrotu);
    const int dni = IloscDniUmowy(u);
    // Example: 31 days gives the return date followed by "  (31 dni)", and 1 day gives "(1
    // dzień)".
    u.DataZwrotuDniTekst = u.DataZwrotuTekst + "  (" + std::to_string(dni) + (dni == 1 ? " dzień)" : " dni)");
    // The term is the deferral day when one is set; it drives the term text, the status and the
    // colour.
    const int termin = TerminUmowy(u);
    u.TerminTekst = DataNaTekst(termin);
    // A contract not yet closed shows its term as the end date.
    u.DataZakonczeniaTekst = u.DataZamkniecia >= 0 ? DataNaTekst(u.DataZamkniecia) : u.TerminTekst;
    u.DataKosztyTekst = u.DataKoszty >= 0 ? DataNaTekst(u.DataKoszty) : std::string();

    u.KwotaTekst = FormatujKwoteZl(u.Kwota);
    u.KwotaLiczbaTekst = FormatujKwote(u.Kwota);
    u.KwotaZwrotuRecznaTekst = KwotaZlLubPusty(u.KwotaZwrotuReczna);
    u.KwotaSprzedazyRecznaTekst = KwotaZlLubPusty(u.KwotaSprzedazyReczna);
    // PCC is computed only for KupnoOdkup; other types get 0, which is still formatted.
    u.KwotaPCC = u.TypUmowy == TTypUmowy::KupnoOdkup ? ObliczPCC(u.Kwota) : 0;
    u.KwotaPCCTekst = FormatujKwoteZl(u.KwotaPCC);
    u.KwotaPCCLiczbaTekst = FormatujKwote(u.KwotaPCC);
    u.VATProcentTekst = u.VATProcent >= 0 ? FormatujStawkeVAT(u.VATProcent) : std::string();
    // -1 means no manual total, so the minimum fee is shown; a manual total makes the minimum fee
    // not apply, shown as "-"; any other negative leaves the text empty.
    if (u.KwotaZwrotuReczna == -1) {
        u.MinimalnaOplataTekst = FormatujKwoteZl(u.MinimalnaOplata);
    } else if (u.KwotaZwrotuReczna >= 0) {
        u.MinimalnaOplataTekst = "-";
    } else {
        u.MinimalnaOplataTekst.clear();
    }
    u.OprocentowanieZa1DzienTekst =
        u.OprocentowanieZa1Dzien >= 0 ? FormatujProcent(u.OprocentowanieZa1Dzien) : std::string();
    u.OprocentowanieZa1DzienPoTerminieTekst = u.OprocentowanieZa1DzienPoTerminie >= 0
                                                  ? FormatujProcent(u.OprocentowanieZa1DzienPoTerminie)
                                                  : std::string();
    u.MasaTekst = u.Masa >= 0 ? FormatujMase(u.Masa) : std::string();
    u.MasaLiczbaTekst = u.Masa >= 0 ? FormatujKwote(u.Masa) : std::string();
    PodzielOpisPrzedmiotu(u.Opis, u.OpisLinia1, u.OpisLinia2, u.OpisLinia3, u.OpisLinia4);

    // The fees of the first period, from the grant day to the return day,
    // with the contract's own rates (the interest table is not consulted).
    static const TListaOprocentowania bezTabeli;
    // The static empty list is built once; passing it makes ObliczKoszty use only the contract's
    // rates. The return day serves as both the end of the period and the term.
    u.OplatyDoTerminu = ObliczKoszty(
        u.DataUdzielenia, u.DataZwrotu, u.DataZwrotu, u.Kwota, u.KwotaZwrotuReczna, u.MinimalnaOplata,
        u.OprocentowanieZa1Dzien, u.OprocentowanieZa1DzienPoTerminie, u.StalaOplataProcent,
        u.StalaOplataKwota, u.MinimalnaIloscDni, u.Zaokraglanie, u.Bez1Dnia, false, true, u.DoliczPCC,
        u.ZawszeDoliczajStaleOplaty, u.AutoZaawansowaneOprocentowanie, false, u.TypUmowy, bezTabeli);
    u.OplatyDoTerminuTekst = FormatujKwoteZl(u.OplatyDoTerminu);

    // Both values are reset first, so a record that matches neither case shows 0 with an empty
    // text.
    u.OplataZa1Dzien = 0;
    u.OplataZa1DzienTekst.clear();
    if (u.OprocentowanieZa1Dzien >= 0 && u.KwotaZwrotuReczna == -1) {
        u.OplataZa1Dzien = OplataZaDzien(u.OprocentowanieZa1Dzien, u.Kwota);
        u.OplataZa1DzienTekst = FormatujKwoteZl(u.OplataZa1Dzien);
    } else if (u.OprocentowanieZa1Dzien == -1 && u.KwotaZwrotuReczna >= 0) {
        // Written with a manual total: the day fee and the daily rate are
        // derived from the fees over the contract's days.
        OplataIOprocentowanieZKwotyRecznej(u.OplatyDoTerminu, u.Kwota, dni, u.OplataZa1Dzien,
                                           u.OprocentowanieZa1Dzien);
        // "-" marks values that were derived, not stored; this overrides the empty rate text set
        // earlier for the stored -1.
        u.OplataZa1DzienTekst = "-";
        u.OprocentowanieZa1DzienTekst = "-";
    }
    if (u.OprocentowanieZa1DzienPoTerminie >= 0) {
        u.OplataZa1DzienPoTerminie = OplataZaDzien(u.OprocentowanieZa1DzienPoTerminie, u.Kwota);
        u.OplataZa1DzienPoTerminieTekst = FormatujKwoteZl(u.OplataZa1DzienPoTerminie);
    } else {
        // Without a late rate, the late day fee stays -1, the field's unset value.
        u.OplataZa1DzienPoTerminie = -1;
        u.OplataZa1DzienPoTerminieTekst.clear();
    }

    // The amount to return is the principal plus the fees computed up to the return day.
    u.KwotaDoZwrotu = u.Kwota + u.OplatyDoTerminu;
    u.KwotaDoZwrotuTekst = FormatujKwoteZl(u.KwotaDoZwrotu);

    u.StatusTekst =
        StatusUmowyOpis(u.Status, u.TypUmowy, termin, dzis, u.DodatkoweDniDoPrzeterminowania, u.Odbior,
                        u.SprzedazVATMarza, u.SprzedazCzesciowa, u.Wystawa, u.WystawaCzesciowa, u.Aukcja,
                        u.AukcjaCzesciowa, u.Konfiskata, u.KonfiskataCzesciowa, u.Strata, u.StrataCzesciowa,
                        u.PrzewlaszczenieZamkniete, u.PrzewlaszczenieZamknieteCzesciowa);
    // The grid copy starts equal to the status line; the window later cuts it to its column.
    u.StatusTekstSiatka = u.StatusTekst;
    u.Kolor = KolorUmowy(u.Status, termin, dzis, u.DodatkoweDniDoPrzeterminowania, u.SprzedazCzesciowa,
                         u.Wystawa, u.Aukcja);
}

} // namespace kredana
