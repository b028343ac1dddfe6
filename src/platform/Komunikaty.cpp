/*
 * Shows message boxes and file dialogs modally, or, in script mode, answers them from a queue of
 * expected entries without showing anything. Each scripted box pops the front entry and checks
 * that its text contains the entry's fragment; file dialogs take a file entry instead. Everything
 * asked for is recorded, and so is every mismatch. Entries come from skrypt::DodajOdpowiedz,
 * DodajEnter and DodajPlik, or from a file read by WczytajZPliku. All of this state lives in one
 * static Skrypt shared by every call.
 */
#include "platform/Komunikaty.h"

#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>

#include <cstdio>
#include <deque>

namespace platforma {

namespace {

// One expected entry. When plik is set it holds a file path. Otherwise it holds a fragment of a
// message's text with the answer to give, or, when enter is set, the box's default button is given
// instead of odpowiedz.
struct Wpis {
    bool plik = false;
    QString tekst;
    Odpowiedz odpowiedz = Odpowiedz::Ok;
    bool enter = false;
};

// pokazane records every box and file dialog asked for, matched or not, and bledy every mismatch;
// both are read back through Pokazane and Bledy.
struct Skrypt {
    bool wlaczony = false;
    std::deque<Wpis> wpisy;
    QStringList pokazane;
    QStringList bledy;
};

Skrypt& Stan() {
    static Skrypt stan;
    return stan;
}

void ZapiszBladSkryptu(const QString& opis) {
    Stan().bledy << opis;
    std::fprintf(stderr, "KREDANA SKRYPT: %s\n", opis.toUtf8().constData());
}

// The answer when no real choice is made: Ok for an Ok-only box, and Anuluj for every other set,
// Tak/Nie included, though it has no Anuluj button.
Odpowiedz DomyslnaOdpowiedz(Przyciski przyciski) {
    return przyciski == Przyciski::Ok ? Odpowiedz::Ok : Odpowiedz::Anuluj;
}

// The button Enter presses: the named one, else the first of the box.
Odpowiedz PrzyciskDomyslny(Przyciski przyciski, std::optional<Odpowiedz> domyslna) {
    if (domyslna) {
        return *domyslna;
    }
    // With no named default, sets with an OK button default to Ok and the Tak/Nie sets to Tak;
    // e.g. TakNieAnuluj gives Tak.
    return przyciski == Przyciski::Ok || przyciski == Przyciski::OkAnuluj ? Odpowiedz::Ok : Odpowiedz::Tak;
}

Odpowiedz OdpowiedzSkryptu(const QString& tekst, const QString& tytul, Przyciski przyciski,
                           std::optional<Odpowiedz> domyslna) {
    auto& s = Stan();
    s.pokazane << tytul + ": " + tekst;
    // A file entry at the front does not match a message box and is not popped, so the next file
    // dialog can still take it.
    if (s.wpisy.empty() || s.wpisy.front().plik) {
        ZapiszBladSkryptu("nieoczekiwany komunikat: " + tytul + ": " + tekst);
        return DomyslnaOdpowiedz(przyciski);
    }
    // The entry is popped before the text check, so a mismatched entry is used up and later boxes
    // are compared with the entries after it.
    Wpis wpis = s.wpisy.front();
    s.wpisy.pop_front();
    // A substring test: the entry's fragment has to appear in the text, not equal it.
    if (!tekst.contains(wpis.tekst)) {
        ZapiszBladSkryptu("komunikat \"" + tekst + "\" zamiast oczekiwanego \"" + wpis.tekst + "\"");
        return DomyslnaOdpowiedz(przyciski);
    }
    return wpis.enter ? PrzyciskDomyslny(przyciski, domyslna) : wpis.odpowiedz;
}

QString PlikSkryptu(const QString& tytul) {
    auto& s = Stan();
    s.pokazane << "plik: " + tytul;
    // A message entry at the front is left queued, and the empty path returned is the same one a
    // cancelled real dialog gives.
    if (s.wpisy.empty() || !s.wpisy.front().plik) {
        ZapiszBladSkryptu("nieoczekiwane okno pliku: " + tytul);
        return {};
    }
    QString sciezka = s.wpisy.front().tekst;
    s.wpisy.pop_front();
    return sciezka;
}

QMessageBox::Icon IkonaQt(Ikona ikona) {
    switch (ikona) {
    case Ikona::Blad:
        return QMessageBox::Critical;
    case Ikona::Ostrzezenie:
        return QMessageBox::Warning;
    case Ikona::Informacja:
        return QMessageBox::Information;
    case Ikona::Pytanie:
        return QMessageBox::Question;
    case Ikona::Brak:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

// Centres the box on the window's frame, then pushes it back inside the screen, with the right and
// bottom limits applied after the zero limits. E.g. a window at 100,100 sized 400x300 and a
// 200x100 box give 200,200. A 900-wide box on an 800-wide screen goes to -150, then 0, then -100.
Polozenie WysrodkujKomunikat(int oknoLewo, int oknoGora, int oknoSzer, int oknoWys, int dlgSzer, int dlgWys,
                             int ekranSzer, int ekranWys) {
    int lewo = oknoLewo + (oknoSzer - dlgSzer) / 2;
    int gora = oknoGora + (oknoWys - dlgWys) / 2;
    if (lewo < 0) {
        lewo = 0;
    }
    if (gora < 0) {
        gora = 0;
    }
    if (lewo + dlgSzer > ekranSzer) {
        lewo = ekranSzer - dlgSzer;
    }
    if (gora + dlgWys > ekranWys) {
        gora = ekranWys - dlgWys;
    }
    return {lewo, gora};
}

Odpowiedz PokazKomunikat(QWidget* okno, const QString& tekst, const QString& tytul, Ikona ikona,
                         Przyciski przyciski, std::optional<Odpowiedz> domyslna) {
    // The script check comes before the ending check, so a scripted run still consumes its entries
    // whatever CzyProgramKonczy says.
    if (skrypt::CzyWlaczony()) {
        return OdpowiedzSkryptu(tekst, tytul, przyciski, domyslna);
    }
    // When CzyProgramKonczy is true, no box is shown and the DomyslnaOdpowiedz answer is returned.
    if (CzyProgramKonczy()) {
        return DomyslnaOdpowiedz(przyciski);
    }
    // Buttons are added with their own captions, and each pointer is kept so the clicked button
    // can be mapped back to an Odpowiedz below.
    QMessageBox pudelko(IkonaQt(ikona), tytul, tekst, QMessageBox::NoButton, okno);
    QPushButton* ok = nullptr;
    QPushButton* tak = nullptr;
    QPushButton* nie = nullptr;
    QPushButton* anuluj = nullptr;
    switch (przyciski) {
    case Przyciski::Ok:
        ok = pudelko.addButton("OK", QMessageBox::AcceptRole);
        break;
    case Przyciski::OkAnuluj:
        ok = pudelko.addButton("OK", QMessageBox::AcceptRole);
        anuluj = pudelko.addButton("Anuluj", QMessageBox::RejectRole);
        break;
    case Przyciski::TakNie:
        tak = pudelko.addButton("Tak", QMessageBox::YesRole);
        nie = pudelko.addButton("Nie", QMessageBox::NoRole);
        break;
    case Przyciski::TakNieAnuluj:
        tak = pudelko.addButton("Tak", QMessageBox::YesRole);
        nie = pudelko.addButton("Nie", QMessageBox::NoRole);
        anuluj = pudelko.addButton("Anuluj", QMessageBox::RejectRole);
        break;
    }
    // A named default that the set lacks, such as Nie for an Ok box, leaves the pointer null, so
    // no default button is set here.
    QPushButton* przyciskDomyslny = nullptr;
    switch (PrzyciskDomyslny(przyciski, domyslna)) {
    case Odpowiedz::Ok:
        przyciskDomyslny = ok;
        break;
    case Odpowiedz::Tak:
        przyciskDomyslny = tak;
        break;
    case Odpowiedz::Nie:
        przyciskDomyslny = nie;
        break;
    case Odpowiedz::Anuluj:
        przyciskDomyslny = anuluj;
        break;
    }
    if (przyciskDomyslny != nullptr) {
        pudelko.setDefaultButton(przyciskDomyslny);
    }
    // Escape takes Anuluj where it exists, otherwise Nie; an Ok-only box gets no escape button
    // here.
    if (anuluj != nullptr) {
        pudelko.setEscapeButton(anuluj);
    } else if (nie != nullptr) {
        pudelko.setEscapeButton(nie);
    }
    pudelko.adjustSize();
    if (okno != nullptr) {
        const QRect ramka = okno->window()->frameGeometry();
        const QScreen* ekran = okno->screen();
        const QRect obszar = ekran != nullptr ? ekran->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
        const QSize rozmiar = pudelko.sizeHint();
        // The screen limits passed are the available area's right and bottom edges plus one, so
        // the box stays inside those far edges; its left and top are clamped only at zero.
        auto p = WysrodkujKomunikat(ramka.left(), ramka.top(), ramka.width(), ramka.height(), rozmiar.width(),
                                    rozmiar.height(), obszar.right() + 1, obszar.bottom() + 1);
        pudelko.move(p.lewo, p.gora);
    }
    PokazModalnie(&pudelko);
    auto* klikniety = pudelko.clickedButton();
    // A box closed without any button clicked gives the DomyslnaOdpowiedz answer.
    if (klikniety == nullptr) {
        return DomyslnaOdpowiedz(przyciski);
    }
    if (klikniety == ok) {
        return Odpowiedz::Ok;
    }
    if (klikniety == tak) {
        return Odpowiedz::Tak;
    }
    if (klikniety == nie) {
        return Odpowiedz::Nie;
    }
    return Odpowiedz::Anuluj;
}

void PokazBlad(QWidget* okno, const QString& tekst) {
    PokazKomunikat(okno, tekst, "Błąd", Ikona::Blad);
}

void PokazOstrzezenie(QWidget* okno, const QString& tekst) {
    PokazKomunikat(okno, tekst, "Ostrzeżenie", Ikona::Ostrzezenie);
}

void PokazInformacje(QWidget* okno, const QString& tekst) {
    PokazKomunikat(okno, tekst, "Informacja", Ikona::Informacja);
}

Odpowiedz ZadajPytanie(QWidget* okno, const QString& tekst, Przyciski przyciski,
                       std::optional<Odpowiedz> domyslna) {
    return PokazKomunikat(okno, tekst, "Pytanie", Ikona::Pytanie, przyciski, domyslna);
}

QString WybierzPlikDoZapisu(QWidget* okno, const QString& tytul, const QString& folder, const QString& nazwa,
                            const QString& filtr, bool pytajPrzedZastapieniem) {
    if (skrypt::CzyWlaczony()) {
        return PlikSkryptu(tytul);
    }
    QFileDialog dialog(okno, tytul, folder, filtr);
    // Qt's own dialog is always used, not the platform's. Overwriting is confirmed only when
    // pytajPrzedZastapieniem is set.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !pytajPrzedZastapieniem);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(nazwa);
    if (PokazModalnie(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString WybierzPlikDoOtwarcia(QWidget* okno, const QString& tytul, const QString& folder,
                              const QString& filtr) {
    if (skrypt::CzyWlaczony()) {
        return PlikSkryptu(tytul);
    }
    QFileDialog dialog(okno, tytul, folder, filtr);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (PokazModalnie(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

namespace skrypt {

void Wlacz() {
    Stan().wlaczony = true;
}

// Switching off also drops every queued entry and all records, so Pokazane and Bledy must be read
// before it.
void Wylacz() {
    auto& s = Stan();
    s.wlaczony = false;
    s.wpisy.clear();
    s.pokazane.clear();
    s.bledy.clear();
}

bool CzyWlaczony() {
    return Stan().wlaczony;
}

void DodajOdpowiedz(const QString& fragmentTekstu, Odpowiedz odpowiedz) {
    Stan().wpisy.push_back({false, fragmentTekstu, odpowiedz});
}

void DodajEnter(const QString& fragmentTekstu) {
    Stan().wpisy.push_back({false, fragmentTekstu, Odpowiedz::Ok, true});
}

void DodajPlik(const QString& sciezka) {
    Stan().wpisy.push_back({true, sciezka, Odpowiedz::Ok});
}

QStringList Pokazane() {
    return Stan().pokazane;
}

QStringList Bledy() {
    return Stan().bledy;
}

int IloscPozostalych() {
    return static_cast<int>(Stan().wpisy.size());
}

// Each line is split at its last '|'. "plik|path" queues a file, and "fragment|Enter" queues an
// Enter. "fragment|Tak", "Nie" or "Anuluj" queue that answer, and any other right side means Ok.
// Lines without '|' are skipped. Splitting at the last bar lets a fragment contain '|'. Only the
// right side is trimmed.
bool WczytajZPliku(const QString& sciezka) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    // Script mode is switched on before any line is read, even if the file yields no entries. A
    // file that cannot be opened leaves the mode as it was.
    Wlacz();
    QTextStream strumien(&plik);
    while (!strumien.atEnd()) {
        const QString linia = strumien.readLine();
        const qsizetype kreska = linia.lastIndexOf('|');
        if (kreska < 0) {
            continue;
        }
        const QString lewa = linia.left(kreska);
        const QString prawa = linia.mid(kreska + 1).trimmed();
        if (lewa == "plik") {
            DodajPlik(prawa);
            continue;
        }
        if (prawa == "Enter") {
            DodajEnter(lewa);
            continue;
        }
        Odpowiedz odp = Odpowiedz::Ok;
        if (prawa == "Tak") {
            odp = Odpowiedz::Tak;
        } else if (prawa == "Nie") {
            odp = Odpowiedz::Nie;
        } else if (prawa == "Anuluj") {
            odp = Odpowiedz::Anuluj;
        }
        DodajOdpowiedz(lewa, odp);
    }
    return true;
}

} // namespace skrypt

} // namespace platforma
