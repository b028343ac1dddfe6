#include "core/Baza.h"
#include "core/KopiaBazy.h"
#include "core/UstawieniaLokalne.h"
#include "core/ui/KopiaBazyDanych.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/TestyQt.h"

#include <QTest>

using namespace kredana;
using platforma::Odpowiedz;
namespace skrypt = platforma::skrypt;

namespace {
QString Q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}
} // namespace

// The backup dialogue as a cashier goes through it (answers scripted).
class TestKopiaBazyDanych : public QObject {
    Q_OBJECT
private slots:
    void init() {
        skrypt::Wylacz();
        skrypt::Wlacz();
    }
    void cleanup() { QVERIFY2(skrypt::Bledy().isEmpty(), qPrintable(skrypt::Bledy().join('\n'))); }

    void kopiaNaZadanieOdmowaFolderuProgramuIPonownePolaczenie() {
        testy::TFolderTymczasowy folder;
        TBaza baza;
        baza.Polaczenie.Otworz(SciezkaBazy(), TPolaczenie::Tryb::Utworz);
        baza.Polaczenie.Wykonaj("CREATE TABLE T (x)");
        TUstawieniaLokalne ustawienia;

        skrypt::DodajPlik(Q(folder / "Kredana.dpl"));
        skrypt::DodajOdpowiedz(kKomunikatKopiaWKataloguProgramu);
        skrypt::DodajPlik(Q(folder / "Backup" / "Kopia_Kredana.dpl"));
        skrypt::DodajOdpowiedz(kKomunikatKopiaWykonana);
        WykonajKopieBazyDanych(nullptr, baza, ustawienia, false);

        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(baza.CzyBazaDostepna());
        QVERIFY(std::filesystem::exists(folder / "Backup" / "Kopia_Kredana.dpl"));
        QCOMPARE(QString::fromStdString(ustawienia.KatalogKopii), Q(folder / "Backup") + "/");
    }

    void anulowanieIPytanie() {
        testy::TFolderTymczasowy folder;
        TBaza baza;
        baza.Polaczenie.Otworz(SciezkaBazy(), TPolaczenie::Tryb::Utworz);
        TUstawieniaLokalne ustawienia;
        skrypt::DodajPlik("");
        skrypt::DodajOdpowiedz(kPytanieOKopie, Odpowiedz::Tak);
        skrypt::DodajPlik("");
        skrypt::DodajOdpowiedz(kPytanieOKopie, Odpowiedz::Nie);
        WykonajKopieBazyDanych(nullptr, baza, ustawienia, true);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(baza.CzyBazaDostepna());
        QVERIFY(!std::filesystem::exists(folder / "Kredana.dat"));
    }

    void kopiaPrzyWyjsciuNieLaczyPonownie() {
        testy::TFolderTymczasowy folder;
        TBaza baza;
        baza.Polaczenie.Otworz(SciezkaBazy(), TPolaczenie::Tryb::Utworz);
        baza.Polaczenie.Wykonaj("CREATE TABLE T (x)");
        baza.Zamknij();
        TUstawieniaLokalne ustawienia;
        skrypt::DodajPlik(Q(folder / "Backup" / "Kredana.dpl"));
        skrypt::DodajOdpowiedz(kKomunikatKopiaWykonana);
        WykonajKopieBazyDanych(nullptr, baza, ustawienia, false);
        QVERIFY(!baza.CzyBazaDostepna());
        QVERIFY(std::filesystem::exists(folder / "Backup" / "Kredana.dpl"));
    }
};

KREDANA_TEST_QT(TestKopiaBazyDanych);
#include "TestKopiaBazyDanych.moc"
