/*
 * Sends a document to the workstation's document printer along one of several paths: into the
 * installed test sink, onto the page printer through QPrinter and QPainter, or as raw ESC/P parts
 * handed to PrintRawData or written straight into a device file. Drukuj picks the path from
 * RodzajDrukarki and PortUSB and first checks that a printer or port exists. Failures while
 * printing are caught, logged and shown through ZglosBlad. The test sink is always consulted
 * before the printing-blocked check, so tests run even where printing is disabled.
 */
#include "printing/Drukuj.h"

#include "core/ZapiszBlad.h"
#include "core/ui/Pomocnicze.h"
#include "platform/Komunikaty.h"
#include "printing/DrukCups.h"
#include "printing/EscP.h"
#include "printing/RysowanieStrony.h"
#include "printing/SinkWydruku.h"
#include "printing/StronaWydruku.h"

#include <QPainter>
#include <QPrinter>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace kredana {

namespace {

// Values of TUstawieniaLokalne::Papier; any other value gives portrait A4 with FontA4.
constexpr int kPapierA4DwieUmowy = 1;
constexpr int kPapierA5 = 2;

// Page size, orientation, font points and the two-up flag, shared by the sink and printer paths.
struct TUkladPapieru {
    QPageSize::PageSizeId Papier = QPageSize::A4;
    QPageLayout::Orientation Orientacja = QPageLayout::Portrait;
    int Czcionka = 8;
    bool DwieNaStronie = false;
};

// Traced cases: Papier 1 with TwoUp gives landscape A4, two-up, FontA5; Papier 1 without TwoUp
// gives portrait A4 with FontA4; Papier 2 gives portrait A5 with FontA5 and ignores TwoUp, since
// two-up needs Papier 1.
TUkladPapieru UkladPapieru(const TParametryWydruku& p, const TUstawieniaLokalne& u) {
    TUkladPapieru uklad;
    uklad.DwieNaStronie = u.Papier == kPapierA4DwieUmowy && p.TwoUp;
    if (u.Papier == kPapierA5) {
        uklad.Papier = QPageSize::A5;
    }
    if (uklad.DwieNaStronie) {
        uklad.Orientacja = QPageLayout::Landscape;
    }
    uklad.Czcionka = (u.Papier == kPapierA5 || uklad.DwieNaStronie) ? p.FontA5 : p.FontA4;
    return uklad;
}

std::string NazwaZadania(const TParametryWydruku& p) {
    return "Kredana - " + p.Title;
}

// The failure the sink was told to give, once.
void SprawdzBladSinku(TSinkWydruku& sink) {
    if (!sink.Blad.empty()) {
        // The text is moved out and the member cleared explicitly, because a moved-from string is
        // valid but not guaranteed empty; the next print then runs normally.
        const std::string blad = std::move(sink.Blad);
        sink.Blad.clear();
        throw ERAWPrintError(blad);
    }
}

void DrukujDoSinku(TSinkWydruku& sink, const std::vector<std::string>& linie, const TParametryWydruku& p,
                   const TUkladPapieru& uklad) {
    SprawdzBladSinku(sink);
    const QFont czcionka = CzcionkaWydruku(uklad.Czcionka);
    QImage wzor = ObrazStrony(uklad.Papier, uklad.Orientacja);
    // Pages are measured against a blank image of the paper rather than a printer, so the sink's
    // layout does not depend on an installed printer; page numbers are never laid out two-up.
    const auto strony = UlozStrony(linie, MetrykaStrony(czcionka, &wzor), uklad.DwieNaStronie,
                                   p.PageNumbers && !uklad.DwieNaStronie);
    TWydrukZapisany wydruk;
    wydruk.Tytul = NazwaZadania(p);
    for (const auto& strona : strony) {
        // Each page is painted on its own copy of the blank template; the painter's scope closes
        // before the image is stored, so the painting is finished by then.
        QImage obraz = wzor.copy();
        {
            QPainter malarz(&obraz);
            NamalujStrone(malarz, strona, czcionka);
        }
        wydruk.Strony.push_back({obraz, strona.Tekst});
    }
    sink.Wydruki.push_back(std::move(wydruk));
}

void DrukujNaDrukarce(const std::vector<std::string>& linie, const TParametryWydruku& p,
                      const TUkladPapieru& uklad) {
    QPrinter drukarka(QPrinter::HighResolution);
    if (!drukarka.isValid()) {
        throw std::runtime_error("Brak domyślnej drukarki.");
    }
    drukarka.setDocName(QString::fromStdString(NazwaZadania(p)));
    drukarka.setPageSize(QPageSize(uklad.Papier));
    drukarka.setPageOrientation(uklad.Orientacja);
    QPainter malarz;
    if (!malarz.begin(&drukarka)) {
        throw std::runtime_error("Nie można rozpocząć zadania na drukarce " +
                                 drukarka.printerName().toStdString());
    }
    // Any failure after the job has begun aborts it and ends the painter before rethrowing, so a
    // half-drawn job is not completed.
    try {
        const QFont czcionka = CzcionkaWydruku(uklad.Czcionka);
        const auto strony = UlozStrony(linie, MetrykaStrony(czcionka, &drukarka), uklad.DwieNaStronie,
                                       p.PageNumbers && !uklad.DwieNaStronie);
        for (std::size_t i = 0; i < strony.size(); ++i) {
            // A new page is started only between pages, never before the first, which begin() has
            // already opened.
            if (i > 0 && !drukarka.newPage()) {
                throw std::runtime_error("Nie można rozpocząć nowej strony wydruku.");
            }
            NamalujStrone(malarz, strony[i], czcionka);
        }
    } catch (...) {
        drukarka.abort();
        malarz.end();
        throw;
    }
    if (!malarz.end()) {
        throw std::runtime_error("Nie można zakończyć zadania wydruku.");
    }
}

// Writes a part into the printer device piece by piece, each piece at once.
void ZapiszDoUrzadzenia(const std::string& urzadzenie, const TCzescEscP& czesc, const std::string& nazwa) {
    // The lambda always throws, so each call leaves the function; the message names the job, the
    // device and the system's error text.
    auto blad = [&](int kod) {
        throw ERAWPrintError("Błąd przy drukowaniu \"" + nazwa + "\".\r\n" + urzadzenie + ": " +
                             std::strerror(kod));
    };
    const int uchwyt = ::open(urzadzenie.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (uchwyt < 0) {
        blad(errno);
    }
    for (const auto& kawalek : czesc) {
        std::size_t zapisane = 0;
        while (zapisane < kawalek.size()) {
            // Partial writes resume from the first unwritten byte; an interrupted write is
            // retried, and a write returning 0 is reported as EIO.
            const ssize_t n = ::write(uchwyt, kawalek.data() + zapisane, kawalek.size() - zapisane);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                // errno is read before close, which could overwrite it, and the descriptor is
                // closed before throwing so it is not left open.
                const int kod = n < 0 ? errno : EIO;
                ::close(uchwyt);
                blad(kod);
            }
            zapisane += static_cast<std::size_t>(n);
        }
    }
    if (::close(uchwyt) != 0) {
        blad(errno);
    }
}

void WyslijCzesc(const TCzescEscP& czesc, const TParametryWydruku& p, const TUstawieniaLokalne& u,
                 const std::string& urzadzenieLPT) {
    // The sink keeps the merged bytes and the device path, left empty for USB, instead of sending
    // them; a pending sink failure is raised first.
    if (TSinkWydruku* sink = SinkWydruku()) {
        SprawdzBladSinku(*sink);
        TWydrukZapisany wydruk;
        wydruk.Tytul = NazwaZadania(p);
        wydruk.Surowy = true;
        wydruk.Urzadzenie = u.PortUSB != 0 ? std::string() : urzadzenieLPT;
        wydruk.Bajty = ScalCzesc(czesc);
        sink->Wydruki.push_back(std::move(wydruk));
        return;
    }
    if (CzyDrukowanieZablokowane()) {
        throw ERAWPrintError(kKomunikatDrukowanieZablokowane);
    }
    // With PortUSB set the whole part goes to PrintRawData as one byte string; otherwise it is
    // written into the device piece by piece.
    if (u.PortUSB != 0) {
        PrintRawData({}, NazwaZadania(p), ScalCzesc(czesc));
    } else {
        ZapiszDoUrzadzenia(urzadzenieLPT, czesc, NazwaZadania(p));
    }
}

void ZglosBlad(QWidget* okno, const TParametryWydruku& p, const char* tekstBledu, const char* funkcja,
               const QString& komunikat) {
    ZapiszBlad(tekstBledu, "Drukuj - " + p.Title, funkcja);
    platforma::PokazBlad(okno, komunikat);
}

// With the sink installed its flags decide, so tests can simulate a missing printer or port.
bool SaDrukarki() {
    if (const TSinkWydruku* sink = SinkWydruku()) {
        return sink->SaDrukarki;
    }
    return CzySaDrukarkiWSystemie();
}

bool PortDostepny(const std::string& urzadzenie) {
    if (const TSinkWydruku* sink = SinkWydruku()) {
        return sink->PortDostepny;
    }
    return CzyPortDostepny(QString::fromStdString(urzadzenie));
}

} // namespace

void Drukuj(QWidget* Handle, const std::vector<std::string>& Lines, const TParametryWydruku& parametry,
            const TUstawieniaLokalne& ustawienia, const std::string& urzadzenieLPT) {
    // 0 takes the page-printer path and any other value not above 1 the ESC/P path; above 1, as
    // with no lines, nothing is printed or shown.
    if (Lines.empty() || ustawienia.RodzajDrukarki > 1) {
        return;
    }
    // A system printer is needed for the page printer and for a dot-matrix printer on USB; a
    // dot-matrix printer on the device file is checked by its port below instead.
    if ((ustawienia.RodzajDrukarki == 0 || ustawienia.PortUSB != 0) && !SaDrukarki()) {
        platforma::PokazOstrzezenie(Handle, QString::fromUtf8(kKomunikatBrakDrukarki));
        return;
    }

    if (ustawienia.RodzajDrukarki == 0) {
        try {
            const TUkladPapieru uklad = UkladPapieru(parametry, ustawienia);
            if (TSinkWydruku* sink = SinkWydruku()) {
                DrukujDoSinku(*sink, Lines, parametry, uklad);
            } else if (CzyDrukowanieZablokowane()) {
                throw std::runtime_error(kKomunikatDrukowanieZablokowane);
            } else {
                DrukujNaDrukarce(Lines, parametry, uklad);
            }
        } catch (const std::exception& e) {
            ZglosBlad(Handle, parametry, e.what(), "TKredanaMainForm.Drukuj 1",
                      QString::fromUtf8(kKomunikatBleduWydruku));
        } catch (...) {
            ZglosBlad(Handle, parametry, "nieznany błąd", "TKredanaMainForm.Drukuj 1",
                      QString::fromUtf8(kKomunikatBleduWydruku));
        }
        return;
    }

    if (ustawienia.PortUSB == 0 && !PortDostepny(urzadzenieLPT)) {
        platforma::PokazOstrzezenie(Handle, QString::fromUtf8(kKomunikatBrakPortuLPT));
        return;
    }
    TUstawieniaIglowej iglowa;
    iglowa.Wciagnac = ustawienia.Wciagnac;
    iglowa.Wysunac = ustawienia.Wysunac;
    iglowa.PrzesunWPrawo = ustawienia.PrzesunWPrawo;
    // Pauza is stored as a number; any nonzero value enables the split at the pause marker.
    iglowa.Pauza = ustawienia.Pauza != 0;
    iglowa.Pitch = parametry.Pitch;
    iglowa.Spacing8 = parametry.Spacing8;
    try {
        const auto czesci = SkomponujEscP(Lines, iglowa);
        for (std::size_t i = 0; i < czesci.size(); ++i) {
            // Before each part after the first the user must confirm, so the earlier job has
            // finished and been torn off before the next one is sent.
            if (i > 0) {
                platforma::PokazInformacje(Handle, QString::fromUtf8(kKomunikatPauzyWydruku));
            }
            WyslijCzesc(czesci[i], parametry, ustawienia, urzadzenieLPT);
        }
    } catch (const ERAWPrintError& e) {
        // The spooler's and the device's own words tell the user what to fix.
        ZglosBlad(Handle, parametry, e.what(), "TKredanaMainForm.Drukuj 2", QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        ZglosBlad(Handle, parametry, e.what(), "TKredanaMainForm.Drukuj 2",
                  QString::fromUtf8(kKomunikatBleduWydruku));
    }
}

} // namespace kredana
