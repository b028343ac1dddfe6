#include "platform/Modalne.h"

#include "platform/Zakonczenie.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <vector>

namespace platforma {

namespace {
std::vector<QPointer<QEventLoop>> petle;
std::deque<std::function<void(QDialog*)>> oczekiwane;
std::function<void(QDialog*)> poObsludze;
std::function<QByteArray()> zakres;
QByteArray zakresKolejki;

// The queue as the current stretch of the run sees it: every use goes through
// here, so that what an earlier stretch left is gone before anything reads,
// takes or adds a handler. A stretch named "A/..." goes on from "A" and takes
// its queue over.
std::deque<std::function<void(QDialog*)>>& Oczekiwane() {
    if (zakres) {
        QByteArray teraz = zakres();
        if (teraz != zakresKolejki) {
            if (!teraz.startsWith(zakresKolejki + '/')) {
                oczekiwane.clear();
            }
            zakresKolejki = std::move(teraz);
        }
    }
    return oczekiwane;
}
} // namespace

int PokazModalnie(QDialog* okno) {
    if (okno == nullptr || CzyProgramKonczy()) {
        return QDialog::Rejected;
    }
    QPointer<QDialog> straz(okno);
    QPointer<QWidget> poprzednie(QApplication::activeWindow());
    QEventLoop petla;
    petle.emplace_back(&petla);
    QObject::connect(okno, &QDialog::finished, &petla, &QEventLoop::quit);
    QObject::connect(okno, &QObject::destroyed, &petla, &QEventLoop::quit);
    okno->setWindowModality(Qt::ApplicationModal);
    okno->setResult(QDialog::Rejected);
    okno->show();
    okno->raise();
    okno->activateWindow();
    // Some window systems (the offscreen one among them) leave a window with
    // a parent inactive; a modal window must take the keys at once.
    if (QApplication::activeWindow() != okno) {
        QApplication::setActiveWindow(okno);
    }
    if (auto& kolejka = Oczekiwane(); !kolejka.empty()) {
        auto obsluga = std::move(kolejka.front());
        kolejka.pop_front();
        QTimer::singleShot(0, okno, [straz, obsluga = std::move(obsluga)]() {
            if (straz) {
                obsluga(straz.data());
            }
            // The handler may have opened and closed windows of its own in
            // between; this is still its own window.
            if (straz && poObsludze) {
                poObsludze(straz.data());
            }
        });
    }
    if (!CzyProgramKonczy()) {
        petla.exec(QEventLoop::DialogExec);
    }
    petle.pop_back();
    if (!straz) {
        return QDialog::Rejected;
    }
    if (straz->isVisible()) {
        straz->hide();
    }
    // The window that opened this one takes the keys again.
    if (poprzednie && poprzednie->isVisible() && !CzyProgramKonczy()) {
        poprzednie->activateWindow();
        if (QApplication::activeWindow() != poprzednie) {
            QApplication::setActiveWindow(poprzednie);
        }
    }
    return straz->result();
}

void PrzerwijPetleModalne() {
    for (auto& petla : petle) {
        if (petla) {
            petla->quit();
        }
    }
}

int IloscOtwartychModalnych() {
    return static_cast<int>(petle.size());
}

void OczekujOkna(std::function<void(QDialog*)> obsluga) {
    Oczekiwane().push_back(std::move(obsluga));
}

void WyczyscOczekiwaneOkna() {
    oczekiwane.clear();
}

int IloscOczekiwanychOkien() {
    return static_cast<int>(Oczekiwane().size());
}

void UstawPoObsludzeOkna(std::function<void(QDialog*)> funkcja) {
    poObsludze = std::move(funkcja);
}

void UstawZakresOczekiwania(std::function<QByteArray()> funkcja) {
    zakres = std::move(funkcja);
}

} // namespace platforma
