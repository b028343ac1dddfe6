/*
 * Reads an ELZAB printer's reply into the shared TFiskalna state. Only the reply's first byte
 * counts. After a status command it is decoded bit by bit into Stan, Zajeta and OpisBledu. After
 * other commands it is taken only as ACK or NAK, and only while CzekaNaACK is set. DopiszBlad
 * joins messages with CR LF and marks the state as an error.
 */
#include "printing/OdpowiedziElzab.h"

#include "printing/RamkiFiskalne.h"

namespace kredana {

namespace {

struct TBitStatusu {
    unsigned char bit;
    const char* opis;
};

void DopiszBlad(TFiskalna& f, const char* opis) {
    if (!f.OpisBledu.empty()) {
        f.OpisBledu += "\r\n";
    }
    f.OpisBledu += opis;
    f.Stan = kStanElzabBlad;
}

void Status1(TFiskalna& f, unsigned char c) {
    // Bit 0x20, or no bit at all, means ready and wins over every other bit.
    if (c == 0 || (c & 0x20)) {
        f.Stan = kStanElzabOK;
        return;
    }
    // Busy: Stan and the description are left as they were.
    if (c & 0x01) {
        f.Zajeta = true; // the wait asks again
        return;
    }
    // Each remaining set bit adds its message, so several faults are reported together.
    f.OpisBledu.clear();
    if (c & 0x02) {
        DopiszBlad(f, "Brak papieru lub podniesiona głowica");
    }
    if (c & 0x04) {
        DopiszBlad(f, "Awaria drukarki.");
    }
    if (c & 0x08) {
        DopiszBlad(f, "Za niskie napięcie akumulatora / baterii podtrzymującej. Proszę powiadomić "
                      "serwis.");
    }
    if (c & 0x10) {
        // The printer flags a voided receipt; at the start of a new receipt that
        // is the previous one's state and the new one may go on.
        if (f.PostepParagonu & kParagonPozycjeWyslane) {
            DopiszBlad(f, "Nastąpiło unieważnienie paragonu.");
        } else if (f.PostepParagonu & kParagonRozpoczynany) {
            f.Stan = kStanElzabOK;
        }
    }
    if (c & 0x40) {
        DopiszBlad(f, "Wydruk zatrzymany z powodu braku papieru.");
    }
    if (c & 0x80) {
        DopiszBlad(f, "Brak komunikacji z kontrolerem drukarki.");
    }
}

void Status2(TFiskalna& f, unsigned char c) {
    // Bits 0x04 and 0x40 count as ready whatever else is set.
    if (c == 0 || (c & 0x04) || (c & 0x40)) {
        f.Stan = kStanElzabOK;
        return;
    }
    static constexpr TBitStatusu kBity[] = {
        {0x01, "Brak wolnego miejsca w bazie kontrolnej nazw i stawek."},
        {0x02, "W pamięci znajduje się dokument do wydrukowania."},
        {0x08, "Nie został wykonany raport dobowy za poprzedni dzień sprzedaży (nie można "
               "wystawić paragonu fiskalnego)."},
        {0x10, "Błąd w pamięci RAM (RAM był kasowany)."},
        {0x20, "Nastąpiło zablokowanie nazwy towaru w paragonie."},
        {0x80, "Brak komunikacji z kontrolerem drukarki."},
    };
    f.OpisBledu.clear();
    for (const auto& b : kBity) {
        if (c & b.bit) {
            DopiszBlad(f, b.opis);
        }
    }
}

} // namespace

void ResetElzab(TFiskalna& f, bool czekaNaACK, bool zajeta) {
    // Returns to no state, with the step counter and description cleared. The caller chooses
    // whether an ACK is awaited.
    f.Stan = kStanElzabBrak;
    f.CzekaNaACK = czekaNaACK;
    f.LicznikKrokowElzab = 0;
    f.OpisBledu.clear();
    f.Zajeta = zajeta;
}

void OdczytajOdpowiedzElzab(TFiskalna& f, std::string_view porcja) {
    if (porcja.empty()) {
        return;
    }
    const auto c = static_cast<unsigned char>(porcja.front());
    // Status replies reset the step counter whatever their content.
    if (f.OstatniRozkaz == kElzabStatus1) {
        f.LicznikKrokowElzab = 0;
        Status1(f, c);
    } else if (f.OstatniRozkaz == kElzabStatus2) {
        f.LicznikKrokowElzab = 0;
        Status2(f, c);
    } else if (f.CzekaNaACK && (c == kACK || c == kNAK)) {
        if (c == kACK) {
            f.Stan = kStanElzabOK;
        } else {
            f.Stan = kStanElzabBlad;
            f.OpisBledu = "Drukarka odrzuciła rozkaz";
        }
        f.CzekaNaACK = false;
        f.LicznikKrokowElzab = 0;
    }
}

} // namespace kredana
