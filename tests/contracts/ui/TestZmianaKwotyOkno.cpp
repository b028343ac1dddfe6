#include "contracts/ZapisUmowy.h"
#include "contracts/ui/uZmianaKwotyUmowy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/ui/EditKwoty.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/Niezmienniki.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <memory>

// Named one by one: the whole namespace would make its own testy clash
// with the test support's.
using kredana::kJednostkaKwoty;
using kredana::NumerDnia;
using kredana::TKontekstProgramu;
using kredana::TNowaUmowa;
using kredana::TRodzajPrzedmiotu;
using kredana::TTypUmowy;
using kredana::TWynikZapisuUmowy;
using kredana::TZapytanie;
using kredana::TZmianaKwotyUmowyForm;
using kredana::ZapiszNowaUmowe;
using kredana::ZegarStaly;
using kredana::ZmienKwoteUmowy;
namespace skrypt = platforma::skrypt;

namespace {

const int kDzis = NumerDnia(2024, 6, 10);
const int kUdzielenie = kDzis - 5;

// The next modal window is the amount change: the handler drives it once it
// is active and loaded; a failure closes it so the test does not hang.
void Oczekuj(std::function<void(TZmianaKwotyUmowyForm*)> obsluga) {
    platforma::OczekujOkna([obsluga = std::move(obsluga)](QDialog* o) {
        auto* okno = qobject_cast<TZmianaKwotyUmowyForm*>(o);
        QVERIFY(okno != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(o));
        QTRY_VERIFY(okno->EditKwota->hasFocus());
        obsluga(okno);
    });
}

} // namespace

// The amount change as a cashier works it: typing the change, flipping the
// sign, the refusals and closing, each through to the stored contract and
// cash book.
class TestZmianaKwotyOkno : public QObject {
    Q_OBJECT
    ::testy::TSkryptTestu odpowiedzi;
    std::unique_ptr<::testy::TStanowiskoOkna> stanowisko;
    std::int32_t ID_Umowy = 0;

    void Wykonaj(const std::string& sql) {
        TZapytanie w(stanowisko->nowa.baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }
    std::int64_t Liczba(const std::string& sql) {
        return ::testy::Liczba(stanowisko->nowa.baza.Polaczenie, sql);
    }
    std::int64_t Kwota() {
        return Liczba("SELECT Kwota FROM Umowy WHERE ID_Umowy=" + std::to_string(ID_Umowy));
    }
    void Niezmienniki() {
        const auto n = kredana::testy::SprawdzNiezmienniki(stanowisko->nowa.baza.Polaczenie.Plik());
        QVERIFY2(!n, n ? n->Opis().c_str() : "");
    }
    int Otworz() { return ZmienKwoteUmowy(*stanowisko->kontekst, nullptr, ID_Umowy); }

private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        stanowisko = std::make_unique<::testy::TStanowiskoOkna>(kDzis + 0.5);
        QVERIFY2(stanowisko->kontekst, stanowisko->nowa.komunikat.c_str());
        Wykonaj("INSERT INTO Klienci (Nazwisko, Imie, Ulica) VALUES ('Kowalski', 'Jan', 'Polna 1')");
        for (int d = kDzis - 9; d <= kDzis; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", 10000000000, 10000000000)");
        }
        TNowaUmowa u;
        u.ID_Klienta = 1;
        u.TypUmowy = TTypUmowy::KupnoOdkup;
        u.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
        u.DataUdzielenia = kUdzielenie;
        u.DataZwrotu = kUdzielenie + 30;
        u.Kwota = 1000 * kJednostkaKwoty;
        u.OprocentowanieZa1Dzien = 500'000;
        u.Opis = "Pierścionek";
        const TWynikZapisuUmowy w = ZapiszNowaUmowe(
            stanowisko->nowa.baza, u, kDzis, kDzis + 0.5, [](int) { return 0; }, false,
            stanowisko->kontekst->Dyrektywy);
        QCOMPARE(w.wynik, 0);
        ID_Umowy = w.ID_Umowy;
    }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
        stanowisko.reset();
    }

    // 200 typed: the preview of 1200 zł; "-" flips the sign without being
    // typed, a double click on the sign and "+" flip it back; F2 saves and
    // the window closes with 0.
    void zmianaPrzezKlawisze() {
        Oczekuj([](TZmianaKwotyUmowyForm* o) {
            QCOMPARE(o->LabelNR->text().endsWith("  -  KUPNO-ODKUP"), true);
            QCOMPARE(o->LabelKlient->text(), QString("Kowalski Jan"));
            QCOMPARE(o->LabelKwotaUmowy->text(), QString::fromUtf8("1000,00 zł"));
            QCOMPARE(o->LabelOplatyPoZmianie->text(), QString());
            ::testy::Wpisz(o->EditKwota, "200");
            QCOMPARE(o->LabelKwotaPoZmianie->text(), QString::fromUtf8("1200,00 zł"));
            QVERIFY(!o->LabelOplatyPoZmianie->text().isEmpty());
            QCOMPARE(o->LabelPCC->text(), QString::fromUtf8("0,00 zł"));
            ::testy::Wpisz(o->EditKwota, "-");
            QCOMPARE(o->EditKwota->text(), QString("200"));
            QCOMPARE(o->LabelZnak->text(), QString("-"));
            QCOMPARE(o->LabelKwotaPoZmianie->text(), QString::fromUtf8("800,00 zł"));
            QCOMPARE(o->LabelPCC->text(), QString::fromUtf8("0,00 zł"));
            QTest::mouseDClick(o->LabelZnak, Qt::LeftButton);
            QVERIFY(o->CzyPlus());
            ::testy::Wpisz(o->EditKwota, "-");
            ::testy::Wpisz(o->EditKwota, "+");
            QVERIFY(o->CzyPlus());
            QCOMPARE(o->LabelKwotaPoZmianie->text(), QString::fromUtf8("1200,00 zł"));
            QVERIFY(!o->LabelOprocentowaniePoZmianie->isVisible());
            ::testy::ZapiszZrzut(o, "ZmianaKwotyUmowy");
            skrypt::DodajOdpowiedz("Zmiany zostały zapisane pomyślnie.");
            QTest::keyClick(o, Qt::Key_F2);
        });
        QCOMPARE(Otworz(), 0);
        QCOMPARE(Kwota(), 1200 * kJednostkaKwoty);
        Niezmienniki();
    }

    // The PCC shown is that of the change itself, whichever its sign: from
    // 1000,50 zł in red (also while the change is too big for the minus
    // sign), one grosz less "0,00 zł" in black, whatever the new amount.
    void pccZmiany() {
        Oczekuj([](TZmianaKwotyUmowyForm* o) {
            const auto pcc = [o](const char* tekst, bool czerwony) {
                QCOMPARE(o->LabelPCC->text(), QString::fromUtf8(tekst));
                QCOMPARE(o->LabelPCC->styleSheet().contains("red"), czerwony);
                QCOMPARE(o->LabelPCCInfo->styleSheet().contains("red"), czerwony);
            };
            ::testy::Wpisz(o->EditKwota, "1000,5");
            QCOMPARE(o->LabelKwotaPoZmianie->text(), QString::fromUtf8("2000,50 zł"));
            pcc("20,00 zł", true);
            ::testy::ZapiszZrzut(o, "ZmianaKwotyUmowy-PCC");
            ::testy::Wpisz(o->EditKwota, "-");
            QCOMPARE(o->LabelKwotaPoZmianie->text(), QString::fromUtf8("za duża zmiana !"));
            pcc("20,00 zł", true);
            o->EditKwota->selectAll();
            ::testy::Wpisz(o->EditKwota, "1000,49");
            pcc("0,00 zł", false);
            ::testy::Wpisz(o->EditKwota, "+");
            QCOMPARE(o->LabelKwotaPoZmianie->text(), QString::fromUtf8("2000,49 zł"));
            pcc("0,00 zł", false);
            o->EditKwota->selectAll();
            ::testy::Wpisz(o->EditKwota, "600");
            pcc("0,00 zł", false);
            QTest::keyClick(o, Qt::Key_Escape);
        });
        QCOMPARE(Otworz(), -2);
        QCOMPARE(Kwota(), 1000 * kJednostkaKwoty);
    }

    // Minus the whole amount: "za duża zmiana !" and F2 refused; one grosz
    // less goes through.
    void granicaMinus() {
        Oczekuj([](TZmianaKwotyUmowyForm* o) {
            ::testy::Wpisz(o->EditKwota, "-1000");
            QCOMPARE(o->LabelKwotaPoZmianie->text(), QString::fromUtf8("za duża zmiana !"));
            QCOMPARE(o->LabelDoZwrotuPoZmianie->text(), QString());
            skrypt::DodajOdpowiedz("Kwota zmiany musi być mniejsza od kwoty umowy.");
            QTest::keyClick(o, Qt::Key_F2);
            QVERIFY(o->isVisible());
            QVERIFY(o->EditKwota->hasFocus());
            o->EditKwota->selectAll();
            ::testy::Wpisz(o->EditKwota, "999,99");
            QCOMPARE(o->LabelKwotaPoZmianie->text(), QString::fromUtf8("0,01 zł"));
            skrypt::DodajOdpowiedz("Zmiany zostały zapisane pomyślnie.");
            QTest::keyClick(o, Qt::Key_F2);
        });
        QCOMPARE(Otworz(), 0);
        QCOMPARE(Kwota(), 10'000);
        Niezmienniki();
    }

    // ESC closes with the result unchanged and nothing stored, a change
    // typed or not; no question is asked.
    void escZamykaBezZapisu() {
        for (const char* zmiana : {"50", ""}) {
            Oczekuj([zmiana](TZmianaKwotyUmowyForm* o) {
                ::testy::Wpisz(o->EditKwota, zmiana);
                QTest::keyClick(o, Qt::Key_Escape);
            });
            QCOMPARE(Otworz(), -2);
            QCOMPARE(Kwota(), 1000 * kJednostkaKwoty);
        }
    }

    // F3 saves and prints the contract at once, without the message.
    void zapisIWydruk() {
        ::testy::TSinkTestowy sink;
        stanowisko->kontekst->Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1",
                                                        "00-001 Warszawa", "", ""};
        Oczekuj([](TZmianaKwotyUmowyForm* o) {
            ::testy::Wpisz(o->EditKwota, "100");
            QTest::keyClick(o, Qt::Key_F3);
        });
        QCOMPARE(Otworz(), 0);
        QCOMPARE(Kwota(), 1100 * kJednostkaKwoty);
        QVERIFY(!sink->Wydruki.empty());
    }

    // A contract granted before the cash book's first day can be changed:
    // the saved message, the new amount, and every day of the book (all
    // after the grant day) holding the change less in the till.
    void dzienUdzieleniaPozaBilansem() {
        Wykonaj("DELETE FROM Bilans WHERE Data<=" + std::to_string(kUdzielenie));
        const std::int64_t zamkniecie = Liczba("SELECT SUM(KwotaZamkniecia) FROM Bilans");
        const std::int64_t dni = Liczba("SELECT COUNT(1) FROM Bilans");
        Oczekuj([](TZmianaKwotyUmowyForm* o) {
            ::testy::Wpisz(o->EditKwota, "10");
            skrypt::DodajOdpowiedz("Zmiany zostały zapisane pomyślnie.");
            QTest::keyClick(o, Qt::Key_F2);
        });
        QCOMPARE(Otworz(), 0);
        QCOMPARE(Kwota(), 1010 * kJednostkaKwoty);
        QCOMPARE(Liczba("SELECT SUM(KwotaZamkniecia) FROM Bilans"), zamkniecie - dni * 10 * kJednostkaKwoty);
    }
};

KREDANA_TEST_QT(TestZmianaKwotyOkno);
#include "TestZmianaKwotyOkno.moc"
