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

// Chains the parent's children in Tab order: the ones that Tab can reach
// keep their order of creation, and each placed one then takes its position
// among them, lowest first.
void UporzadkujTab(QWidget* rodzic) {
    using TKontrolka = std::pair<QWidget*, std::vector<QWidget*>>;
    std::vector<TKontrolka> rodzenstwo;
    std::vector<TKontrolka> ustawione;
    const auto numer = [](const TKontrolka& k) {
        return k.first->property(kWlasciwoscKolejnosciTab).toInt();
    };
    for (QWidget* w : rodzic->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->property(kWlasciwoscKolejnosciTab).isValid()) {
            ustawione.emplace_back(w, PolaKontrolki(w));
        } else if (qobject_cast<QLabel*>(w) == nullptr) {
            if (auto pola = PolaKontrolki(w); !pola.empty()) {
                rodzenstwo.emplace_back(w, std::move(pola));
            }
        }
    }
    std::stable_sort(ustawione.begin(), ustawione.end(),
                     [&numer](const TKontrolka& a, const TKontrolka& b) { return numer(a) < numer(b); });
    for (TKontrolka& k : ustawione) {
        const auto miejsce =
            std::clamp<std::size_t>(static_cast<std::size_t>(std::max(0, numer(k))), 0, rodzenstwo.size());
        rodzenstwo.insert(rodzenstwo.begin() + static_cast<std::ptrdiff_t>(miejsce), std::move(k));
    }
    QWidget* poprzednie = nullptr;
    for (const TKontrolka& k : rodzenstwo) {
        for (QWidget* pole : k.second) {
            if (poprzednie != nullptr) {
                QWidget::setTabOrder(poprzednie, pole);
            }
            poprzednie = pole;
        }
    }
}

} // namespace

void UstawKolejnoscTab(QWidget* kontrolka, int kolejnosc) {
    UstawKolejnoscTab({{kontrolka, kolejnosc}});
}

void UstawKolejnoscTab(std::initializer_list<std::pair<QWidget*, int>> kolejnosc) {
    std::vector<QWidget*> rodzice;
    for (const auto& [kontrolka, numer] : kolejnosc) {
        kontrolka->setProperty(kWlasciwoscKolejnosciTab, numer);
        QWidget* rodzic = kontrolka->parentWidget();
        if (rodzic != nullptr && std::find(rodzice.begin(), rodzice.end(), rodzic) == rodzice.end()) {
            rodzice.push_back(rodzic);
        }
    }
    for (QWidget* rodzic : rodzice) {
        UporzadkujTab(rodzic);
    }
}

} // namespace kredana
