#include "mainwindow/PanelUmowy.h"

#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "invoices/ui/WykonajFakture.h"
#include "mainwindow/SiatkaUmowy.h"
#include "platform/Styl.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukHistoriiUmowy.h"
#include "printing/ui/WydrukZdarzenia.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace kredana {

namespace {

// The comment edit: Up and Down, Enter and Esc are not typed into it, and it
// has no context menu; entering it puts the caret after the text.
class TEditKomentarza : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* z) override {
        switch (z->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            z->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            z->ignore();
            return;
        default:
            QLineEdit::keyPressEvent(z);
        }
    }
    void focusInEvent(QFocusEvent* z) override {
        QLineEdit::focusInEvent(z);
        deselect();
        setCursorPosition(static_cast<int>(text().size()));
    }
    void focusOutEvent(QFocusEvent* z) override {
        QLineEdit::focusOutEvent(z);
        setCursorPosition(0);
    }
};

constexpr int kSzerokoscDanych = 262;
constexpr int kSzerokoscZdarzen = 723;

} // namespace

TPanelUmowy::TPanelUmowy(bool tylkoZdarzenia, QWidget* rodzic) : QWidget(rodzic) {
    const int lewoZdarzen = tylkoZdarzenia ? 0 : kSzerokoscDanych + 8;
    if (!tylkoZdarzenia) {
        groupDane = new QGroupBox(QString::fromUtf8("  Dane umowy  "), this);
        groupDane->setObjectName("GroupBoxDaneUmowy");
        groupDane->setGeometry(0, 0, kSzerokoscDanych, 500);
        siatkaUmowy = new TSiatkaUmowy(groupDane);
        siatkaUmowy->move(8, 20);
        memoOpis = new QPlainTextEdit(groupDane);
        memoOpis->setObjectName("MemoOpis");
        memoOpis->setReadOnly(true);
        memoOpis->setFocusPolicy(Qt::NoFocus);
        memoOpis->setGeometry(8, 20 + TSiatkaUmowy::kIloscWierszy * TSiatkaUmowy::kWysokoscWiersza + 6, 246,
                              78);
        groupDane->setEnabled(false);

        checkBoxKomentarz = new QCheckBox("Komentarz:", this);
        checkBoxKomentarz->setObjectName("CheckBoxKomentarz");
        checkBoxKomentarz->setGeometry(0, 508, 100, 24);
        checkBoxKomentarz->setEnabled(false);
        editKomentarz = new TEditKomentarza(this);
        editKomentarz->setObjectName("EditKomentarzOpis");
        editKomentarz->setMaxLength(127);
        QFont pogrubiona("Tahoma");
        pogrubiona.setPixelSize(13);
        pogrubiona.setBold(true);
        editKomentarz->setFont(pogrubiona);
        editKomentarz->setGeometry(0, 534, kSzerokoscDanych, 26);
        editKomentarz->setContextMenuPolicy(Qt::NoContextMenu);
        editKomentarz->setEnabled(false);
        connect(checkBoxKomentarz, &QCheckBox::clicked, this,
                [this](bool zaznaczony) { UstawKomentarz(zaznaczony); });

        labelStatus = new QLabel(this);
        labelStatus->setObjectName("LabelStatus");
        QFont statusu("Tahoma");
        statusu.setPixelSize(19);
        statusu.setBold(true);
        labelStatus->setFont(statusu);
        labelStatus->setAlignment(Qt::AlignCenter);
        labelStatus->setGeometry(lewoZdarzen, 0, kSzerokoscZdarzen, 30);
    }

    auto* groupRaport = new QGroupBox(QString::fromUtf8("  Historia umowy  "), this);
    groupRaport->setObjectName("GroupBoxRaport");
    const int goraRaportu = tylkoZdarzenia ? 0 : 34;
    groupRaport->setGeometry(lewoZdarzen, goraRaportu, kSzerokoscZdarzen, 526);
    wydrukPotwierdzenia = new QPushButton("[CTRL + F3]  Wydruk potwierdzenia", groupRaport);
    wydrukHistorii = new QPushButton("[F10]  Wydruk historii umowy", groupRaport);
    faktura = new QPushButton("[CTRL + F]  Faktura", groupRaport);
    wydrukPotwierdzenia->setGeometry(8, 20, 230, 28);
    wydrukHistorii->setGeometry(246, 20, 230, 28);
    faktura->setGeometry(484, 20, 230, 28);
    for (auto* p : {wydrukPotwierdzenia, wydrukHistorii, faktura}) {
        p->setEnabled(false);
        p->setFocusPolicy(Qt::NoFocus);
        p->setVisible(false);
    }
    panelZdarzen = new QWidget(groupRaport);
    panelZdarzen->setObjectName("PanelZdarzenia");
    panelZdarzen->setGeometry(8, 54, kSzerokoscZdarzen - 16, 464);
    siatkaZdarzen = new TSiatkaZdarzen(panelZdarzen);
    siatkaZdarzen->setObjectName("DrawGridZdarzenia");
    siatkaZdarzen->setGeometry(0, 0, kSzerokoscZdarzen - 16, 464);
    panelZdarzen->setEnabled(false);
    connect(siatkaZdarzen, &TSiatkaZdarzen::PokazZdarzenieZadane, this, &TPanelUmowy::PokazZdarzenieZadane);
    connect(siatkaZdarzen, &TSiatkaZdarzen::ZaznaczenieZmienione, this, [this]() { OdswiezPrzyciski(); });
    siatkaZdarzen->installEventFilter(this);

    resize(tylkoZdarzenia ? kSzerokoscZdarzen : kSzerokoscDanych + 8 + kSzerokoscZdarzen, 560);
}

void TPanelUmowy::PokazUmowe(const TUmowa& nowa, const TListaZdarzen& zdarzenia,
                             const TZaznaczenieZdarzen& zaznaczenie) {
    umowa = nowa;
    const bool pokazana = umowa.ID_Umowy > 0;
    if (siatkaUmowy != nullptr) {
        siatkaUmowy->Pokaz(umowa);
        labelStatus->setText(pokazana ? QString::fromStdString(umowa.StatusTekst) : QString());
        QPalette p = labelStatus->palette();
        p.setColor(QPalette::WindowText, pokazana ? QColor::fromRgb(umowa.Kolor) : QColor(Qt::black));
        labelStatus->setPalette(p);
        // The stored description whole, as it was written (lines beyond the
        // usual four included).
        QString opis = QString::fromStdString(umowa.Opis);
        opis.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        memoOpis->setPlainText(pokazana ? opis : QString());
        checkBoxKomentarz->setEnabled(pokazana);
        checkBoxKomentarz->setChecked(pokazana && umowa.Komentarz);
        UstawKomentarz(pokazana && umowa.Komentarz);
        groupDane->setEnabled(pokazana && edycjaUmowy);
    }
    PokazZdarzenia(zdarzenia, zaznaczenie);
}

void TPanelUmowy::PokazZdarzenia(const TListaZdarzen& zdarzenia, const TZaznaczenieZdarzen& zaznaczenie) {
    siatkaZdarzen->Pokaz(zdarzenia, zaznaczenie);
    panelZdarzen->setEnabled(!zdarzenia.empty());
    OdswiezPrzyciski();
}

bool TPanelUmowy::Komentarz() const {
    return checkBoxKomentarz != nullptr && checkBoxKomentarz->isChecked();
}

std::string TPanelUmowy::TekstKomentarza() const {
    return editKomentarz != nullptr ? editKomentarz->text().toStdString() : std::string();
}

void TPanelUmowy::UstawEdycjeUmowy(bool dozwolona) {
    edycjaUmowy = dozwolona;
    if (groupDane != nullptr) {
        groupDane->setEnabled(dozwolona && umowa.ID_Umowy > 0);
    }
}

void TPanelUmowy::UtworzMenuUmowy() {
    if (groupDane == nullptr || menuUmowy != nullptr) {
        return;
    }
    menuUmowy = new QMenu(this);
    menuUmowy->setObjectName("PopupMenuEdycjaUmowy");
    static constexpr const char* kPozycje[kIloscPozycjiMenuUmowy] = {
        "Zmiana warunków umowy", "Zmiana upoważnionego", "Zmiana klienta", "Zmiana daty zwrotu"};
    for (int i = 0; i < kIloscPozycjiMenuUmowy; ++i) {
        if (i > 0) {
            menuUmowy->addSeparator();
        }
        auto* a = menuUmowy->addAction(QString::fromUtf8(kPozycje[i]));
        const auto pozycja = static_cast<TPozycjaMenuUmowy>(i);
        connect(a, &QAction::triggered, this, [this, pozycja]() { emit WybranoZMenuUmowy(pozycja); });
    }
    // The grid and the description have no menu of their own: a right click
    // on them reaches the group's.
    siatkaUmowy->setContextMenuPolicy(Qt::NoContextMenu);
    memoOpis->setContextMenuPolicy(Qt::NoContextMenu);
    groupDane->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(groupDane, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (edycjaUmowy && groupDane->isEnabled()) {
            menuUmowy->popup(groupDane->mapToGlobal(p));
        }
    });
    auto* klawiszMenu = new QShortcut(QKeySequence(Qt::Key_Menu), this);
    klawiszMenu->setContext(Qt::WindowShortcut);
    connect(klawiszMenu, &QShortcut::activated, this, [this]() {
        if (siatkaZdarzen->hasFocus()) {
            if (poziomMenu != 0) {
                PokazMenuZdarzen(siatkaZdarzen->mapToGlobal(QPoint(0, 0)));
            }
            return;
        }
        PokazMenuUmowy();
    });
}

bool TPanelUmowy::PokazMenuUmowy() {
    if (menuUmowy == nullptr || !edycjaUmowy || !groupDane->isEnabled()) {
        return false;
    }
    menuUmowy->popup(groupDane->mapToGlobal(QPoint(0, 0)));
    return true;
}

void TPanelUmowy::UstawKomentarz(bool zaznaczony) {
    QFont f = checkBoxKomentarz->font();
    f.setBold(zaznaczony);
    checkBoxKomentarz->setFont(f);
    QPalette p = editKomentarz->palette();
    if (zaznaczony) {
        p.setColor(QPalette::Base, palette().color(QPalette::Base));
        editKomentarz->setPalette(p);
        editKomentarz->setEnabled(true);
        editKomentarz->setText(QString::fromStdString(umowa.KomentarzOpis));
        if (checkBoxKomentarz->hasFocus()) {
            editKomentarz->setFocus();
        }
    } else {
        editKomentarz->clear();
        p.setColor(QPalette::Base, palette().color(QPalette::Button));
        editKomentarz->setPalette(p);
        editKomentarz->setEnabled(false);
    }
}

void TPanelUmowy::UdostepnijPrzycisk(QPushButton* przycisk) {
    dostepnePotwierdzenie = dostepnePotwierdzenie || przycisk == wydrukPotwierdzenia;
    dostepnaHistoria = dostepnaHistoria || przycisk == wydrukHistorii;
    dostepnaFaktura = dostepnaFaktura || przycisk == faktura;
    przycisk->setVisible(true);
    OdswiezPrzyciski();
}

void TPanelUmowy::UdostepnijWydrukPotwierdzenia(TKontekstProgramu& kontekst) {
    connect(wydrukPotwierdzenia, &QPushButton::clicked, this, [this, &kontekst]() {
        const std::int32_t ID_Zdarzenia = WybraneZdarzenie();
        if (kontekst.Baza.CzyBazaDostepna() && ID_Zdarzenia > 0) {
            WydrukZdarzenia(kontekst, window(), ID_Zdarzenia, 1, true);
        }
    });
    UdostepnijPrzycisk(wydrukPotwierdzenia);
}

void TPanelUmowy::UdostepnijWydrukHistorii(TKontekstProgramu& kontekst) {
    connect(wydrukHistorii, &QPushButton::clicked, this, [this, &kontekst]() {
        // The history's form shows events alone: their contract is the one.
        const TListaZdarzen& lista = siatkaZdarzen->Lista();
        const std::int32_t ID_Umowy =
            umowa.ID_Umowy > 0 ? umowa.ID_Umowy : (lista.empty() ? 0 : lista.front().ID_Umowy);
        if (ID_Umowy > 0) {
            WydrukHistoriiUmowy(kontekst, window(), ID_Umowy);
        }
    });
    UdostepnijPrzycisk(wydrukHistorii);
}

void TPanelUmowy::UdostepnijFakture(TKontekstProgramu& kontekst) {
    connect(faktura, &QPushButton::clicked, this, [this, &kontekst]() {
        const std::int32_t ID_Zdarzenia = WybraneZdarzenie();
        if (!faktura->isEnabled() || ID_Zdarzenia <= 0) {
            return;
        }
        const int gornyWiersz = GornyWierszZdarzen();
        const int wynik = WykonajFaktureVATMarza(kontekst, window(), ID_Zdarzenia, 0);
        if (wynik == -1) {
            platforma::ZakonczProgram(1);
        } else if (wynik == 1) {
            emit FakturaZapisana(ID_Zdarzenia, gornyWiersz);
        }
    });
    UdostepnijPrzycisk(faktura);
}

std::int32_t TPanelUmowy::WybraneZdarzenie() const {
    const int indeks = siatkaZdarzen->BiezacyIndeks();
    return indeks >= 0 ? siatkaZdarzen->Lista()[static_cast<std::size_t>(indeks)].ID_Zdarzenia : 0;
}

int TPanelUmowy::GornyWierszZdarzen() const {
    return siatkaZdarzen->GornyWiersz() + 1;
}

void TPanelUmowy::UtworzMenuZdarzen(TKontekstProgramu& kontekst) {
    kontekstMenu = &kontekst;
    menuZdarzen = new QMenu(siatkaZdarzen);
    menuZdarzen->setObjectName("PopupMenuEdycjaUsuniecieZdarzen");
    struct TPozycja {
        const char* nazwa;
        const char* tytul;
    };
    static constexpr TPozycja kPozycje[kIloscPozycjiMenuZdarzen] = {
        {"PopupMenuEdycjaOstatniegoZdarzenia", "Edycja ostatniego zdarzenia"},
        {"PopupMenuEdycjaZaznaczonegoZdarzenia", "Edycja zaznaczonego zdarzenia"},
        {"PopupMenuUsuniecieOstatniegoZdarzenia", "Usunięcie ostatniego zdarzenia"},
        {"PopupMenuUsuniecieDoZaznaczonegoZdarzenia", "Usunięcie do zaznaczonego zdarzenia (włącznie)"},
        {"PopupMenuUsuniecieZdarzenSprzedazyCzesciowej", "Usunięcie zdarzeń sprzedaży częściowej"},
        {"PopupMenuUsuniecieCalejSprzedazyCzesciowej", "Usunięcie całej sprzedaży częściowej"},
        {"PopupMenuUsuniecieWszystkichZdarzen", "Usunięcie wszystkiego"},
    };
    for (int i = 0; i < kIloscPozycjiMenuZdarzen; ++i) {
        if (i > 0) {
            menuZdarzen->addSeparator();
        }
        auto* a = menuZdarzen->addAction(QString::fromUtf8(kPozycje[i].tytul));
        a->setObjectName(kPozycje[i].nazwa);
        const auto pozycja = static_cast<TPozycjaMenuZdarzen>(i);
        connect(a, &QAction::triggered, this, [this, pozycja]() { emit WybranoZMenuZdarzen(pozycja); });
        pozycjeMenu[i] = a;
    }
    siatkaZdarzen->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(siatkaZdarzen, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (poziomMenu != 0) {
            PokazMenuZdarzen(siatkaZdarzen->viewport()->mapToGlobal(p));
        }
    });
    UstawPoziomMenuZdarzen(0);
}

void TPanelUmowy::UstawPoziomMenuZdarzen(int poziom) {
    poziomMenu = menuZdarzen != nullptr ? poziom : 0;
    for (int i = 0; i < kIloscPozycjiMenuZdarzen && menuZdarzen != nullptr; ++i) {
        const auto pozycja = static_cast<TPozycjaMenuZdarzen>(i);
        const bool ostatnie = pozycja == TPozycjaMenuZdarzen::EdycjaOstatniego ||
                              pozycja == TPozycjaMenuZdarzen::UsuniecieOstatniego;
        const bool dostepna = poziom == 2 || (poziom == 3 && ostatnie);
        pozycjeMenu[i]->setEnabled(dostepna);
        pozycjeMenu[i]->setVisible(poziom != 3 || ostatnie);
    }
}

QAction* TPanelUmowy::PozycjaMenu(TPozycjaMenuZdarzen pozycja) const {
    return pozycjeMenu[static_cast<int>(pozycja)];
}

bool TPanelUmowy::CzyMenuZdarzenPodDelete() const {
    return poziomMenu != 0 && kontekstMenu != nullptr && kontekstMenu->Baza.CzyBazaDostepna() &&
           !siatkaZdarzen->Lista().empty() && siatkaZdarzen->hasFocus();
}

void TPanelUmowy::PokazMenuZdarzen(const QPoint& gdzie) {
    menuZdarzen->popup(gdzie);
}

bool TPanelUmowy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt != siatkaZdarzen || zdarzenie->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(obiekt, zdarzenie);
    }
    const auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
    if (klawisz->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) {
        return QWidget::eventFilter(obiekt, zdarzenie);
    }
    if (klawisz->key() == Qt::Key_Delete && CzyMenuZdarzenPodDelete()) {
        PokazMenuZdarzen(siatkaZdarzen->mapToGlobal(QPoint(0, 0)));
        return true;
    }
    if ((klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter) && panelZdarzen->isEnabled() &&
        siatkaZdarzen->hasFocus() && WybraneZdarzenie() > 0) {
        emit PokazZdarzenieZadane(siatkaZdarzen->BiezacyIndeks());
        return true;
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TPanelUmowy::OdswiezPrzyciski() {
    const bool sa = !siatkaZdarzen->Lista().empty() && panelZdarzen->isEnabled();
    wydrukHistorii->setEnabled(dostepnaHistoria && sa);
    wydrukPotwierdzenia->setEnabled(dostepnePotwierdzenie && sa);
    faktura->setEnabled(dostepnaFaktura &&
                        CzyMoznaWystawicFakture(panelZdarzen->isEnabled(), siatkaZdarzen->Lista(),
                                                siatkaZdarzen->BiezacyIndeks()));
}

} // namespace kredana
