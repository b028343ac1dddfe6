#include "core/ui/Pomocnicze.h"

#include "platform/Drukarki.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

#include <QAbstractScrollArea>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace kredana {

namespace {
const char* const kWlasciwoscKolejnosciTab = "kredanaKolejnoscTab";
// How often a wait looks whether the program is ending.
constexpr int kOkresSprawdzania = 10;
} // namespace

void CzekajNaKomunikaty(int milisekundy) {
    TKrokCzekania{}.Czekaj(milisekundy);
}

void TKrokCzekania::Przerwij() {
    if (petla_ != nullptr) {
        petla_->quit();
    } else {
        przerwany_ = true;
    }
}

void TKrokCzekania::Czekaj(int milisekundy) {
    if (std::exchange(przerwany_, false) || platforma::CzyProgramKonczy() || milisekundy <= 0) {
        return;
    }
    QEventLoop petla;
    petla_ = &petla;
    QTimer koniec;
    koniec.setSingleShot(true);
    QObject::connect(&koniec, &QTimer::timeout, &petla, &QEventLoop::quit);
    QTimer sprawdzanie;
    QObject::connect(&sprawdzanie, &QTimer::timeout, &petla, [&petla] {
        if (platforma::CzyProgramKonczy()) {
            petla.quit();
        }
    });
    koniec.start(milisekundy);
    sprawdzanie.start(std::min(milisekundy, kOkresSprawdzania));
    // The application's quit ends this loop as well (it ends every loop of the
    // thread), and the main loop still ends after it.
    petla.exec();
    petla_ = nullptr;
    przerwany_ = false;
}

void OdswiezSiatke(QWidget* siatka) {
    if (siatka == nullptr) {
        return;
    }
    if (auto* obszar = qobject_cast<QAbstractScrollArea*>(siatka)) {
        obszar->viewport()->update();
    }
    siatka->update();
}

// Both ask the system itself, never a test's print sink: the check before a
// print must see the real devices.
bool CzyPortDostepny(const QString& urzadzenie) {
    return platforma::TDrukarkiSystemowe{}.CzyPortDostepny(QFile::encodeName(urzadzenie).toStdString());
}

bool CzySaDrukarkiWSystemie() {
    return platforma::TDrukarkiSystemowe{}.CzySaDrukarki();
}

bool SprawdzDrukarke(QWidget* okno, const TUstawieniaLokalne& ustawienia,
                     const std::function<bool()>& czySaDrukarki, const QString& urzadzenieLPT) {
    if (ustawienia.RodzajDrukarki == 0 || (ustawienia.RodzajDrukarki == 1 && ustawienia.PortUSB != 0)) {
        if (czySaDrukarki && czySaDrukarki()) {
            return true;
        }
        platforma::PokazOstrzezenie(okno, QString::fromUtf8(kKomunikatBrakDrukarki));
        return false;
    }
    if (ustawienia.RodzajDrukarki == 1) {
        if (CzyPortDostepny(urzadzenieLPT)) {
            return true;
        }
        platforma::PokazOstrzezenie(okno, QString::fromUtf8(kKomunikatBrakPortuLPT));
        return false;
    }
    return false;
}

namespace {

// The controls that Tab stops at for one placed control: the control itself,
// or for a panel or group box its focusable controls in their present order,
// so that the container moves through the chain as one block.
std::vector<QWidget*> PolaKontrolki(QWidget* kontrolka) {
    if (kontrolka->focusPolicy() & Qt::TabFocus) {
        return {kontrolka};
    }
    std::vector<QWidget*> pola;
    QWidget* w = kontrolka->nextInFocusChain();
    for (int krok = 0; w != nullptr && w != kontrolka && krok < 10000; ++krok, w = w->nextInFocusChain()) {
        if (kontrolka->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) {
            pola.push_back(w);
        }
    }
    return pola;
}

} // namespace

void UstawKolejnoscTab(QWidget* kontrolka, int kolejnosc) {
    kontrolka->setProperty(kWlasciwoscKolejnosciTab, kolejnosc);
    QWidget* rodzic = kontrolka->parentWidget();
    if (rodzic == nullptr) {
        return;
    }
    // The siblings that Tab can reach keep their order of creation; each
    // placed one then takes its position among them, lowest first.
    std::vector<QWidget*> rodzenstwo;
    std::vector<QWidget*> ustawione;
    for (QWidget* w : rodzic->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->property(kWlasciwoscKolejnosciTab).isValid()) {
            ustawione.push_back(w);
        } else if (qobject_cast<QLabel*>(w) == nullptr && !PolaKontrolki(w).empty()) {
            rodzenstwo.push_back(w);
        }
    }
    std::stable_sort(ustawione.begin(), ustawione.end(), [](QWidget* a, QWidget* b) {
        return a->property(kWlasciwoscKolejnosciTab).toInt() < b->property(kWlasciwoscKolejnosciTab).toInt();
    });
    for (QWidget* w : ustawione) {
        const auto miejsce = std::clamp<std::size_t>(
            static_cast<std::size_t>(std::max(0, w->property(kWlasciwoscKolejnosciTab).toInt())), 0,
            rodzenstwo.size());
        rodzenstwo.insert(rodzenstwo.begin() + static_cast<std::ptrdiff_t>(miejsce), w);
    }
    std::vector<QWidget*> pola;
    for (QWidget* w : rodzenstwo) {
        for (QWidget* pole : PolaKontrolki(w)) {
            pola.push_back(pole);
        }
    }
    for (std::size_t i = 1; i < pola.size(); ++i) {
        QWidget::setTabOrder(pola[i - 1], pola[i]);
    }
}

} // namespace kredana
