#pragma once
#include "platform/system/PortSzeregowy.h"

#include <QSerialPort>

namespace platforma {

// The serial line through QSerialPort, on the thread that creates it.
class TPortSzeregowyQt : public TPortSzeregowy {
public:
    TPortSzeregowyQt();
    ~TPortSzeregowyQt() override;
    TPortSzeregowyQt(const TPortSzeregowyQt&) = delete;
    TPortSzeregowyQt& operator=(const TPortSzeregowyQt&) = delete;

    bool Otworz(const std::string& urzadzenie, const TUstawieniaPortu& ustawienia) override;
    bool CzyOtwarty() const override;
    void Zamknij() override;
    bool Zapisz(std::string_view bajty) override;
    std::int64_t Dostepne() const override;
    std::string Czytaj(std::int64_t ile) override;
    void WyczyscBufory() override;
    bool Oproznij(int limitMs) override;
    void Czekaj(int limitMs) override;
    std::string OpisBledu() const override;

    // The port itself, so that the applied settings can be inspected.
    const QSerialPort& Port() const { return port; }

private:
    QSerialPort port;
    std::string blad;
};

} // namespace platforma
