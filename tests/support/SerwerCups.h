#pragma once
#include <QProcess>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testy {

// The queue for the page printer and the one for raw ESC/P bytes.
inline constexpr const char* kKolejkaStron = "kredana-strony";
inline constexpr const char* kKolejkaSurowa = "kredana-surowe";

// A private print server for the tests that print through the system's print
// service: cupsd with every file in a fresh temporary folder, listening on
// 127.0.0.1 at a free port only, with no browsing, sharing or web pages, and
// the two queues above writing into files of that folder. While it runs, the
// process reaches this server alone (CUPS_SERVER, and the test switch that
// lets the offscreen program print names the same server); the destructor
// stops it, waits for it, removes the folder and puts the environment back.
class TSerwerCups {
public:
    TSerwerCups() = default;
    ~TSerwerCups();
    TSerwerCups(const TSerwerCups&) = delete;
    TSerwerCups& operator=(const TSerwerCups&) = delete;

    // Starts the server and adds the queues, none of them the default. False
    // with Powod() when cupsd or its tools are missing, or it does not start.
    bool Uruchom();
    const std::string& Powod() const { return powod; }
    const std::filesystem::path& Folder() const { return folder; }

    // Queue administration; false with Powod() when the tool fails.
    bool UstawDomyslna(const std::string& kolejka);
    // Leaves the queues in place with none of them the default.
    bool UsunDomyslna();
    // Stopped and refusing jobs, or running and accepting them again.
    bool Wstrzymaj(const std::string& kolejka);
    bool Wznow(const std::string& kolejka);

    // Waits until no job is pending; false when one still is after 20 s.
    bool CzekajNaZadania();
    // What the queue's device received last, and emptying it.
    std::string Urzadzenie(const std::string& kolejka) const;
    void OproznijUrzadzenia() const;

    void Zatrzymaj();

private:
    bool Polecenie(const QString& program, const QStringList& argumenty, QString* wyjscie = nullptr);
    bool DodajKolejke(const std::string& kolejka);
    std::filesystem::path PlikUrzadzenia(const std::string& kolejka) const;
    void UstawSrodowisko(const char* nazwa, const std::string& wartosc);

    std::filesystem::path folder;
    std::unique_ptr<QProcess> cupsd;
    std::string adres;
    std::string domyslna;
    std::string powod;
    // The variables changed, with what they held before.
    std::vector<std::pair<std::string, std::optional<std::string>>> srodowisko;
};

} // namespace testy
