/*
 * Runs a private cupsd for print tests. Uruchom checks that the tools exist, makes a temporary
 * root folder holding the server's two configuration files, a pass-through filter and a printer
 * description, starts the daemon on a free loopback port, points this process's CUPS client at it
 * through environment variables, waits until the scheduler answers and adds two file-backed
 * queues. Each queue's output lands in its own file under urzadzenia, which Urzadzenie reads and
 * OproznijUrzadzenia deletes. Administrative steps go through Polecenie, which runs a tool and
 * keeps its error text in powod. Zatrzymaj, also called by the destructor, stops the daemon,
 * restores every changed variable and removes the folder.
 */
#include "tests/support/SerwerCups.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

#include <cups/cups.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace testy {

namespace fs = std::filesystem;

namespace {

// cupsd and its administration tools live in sbin, often outside PATH.
QString Program(const QString& nazwa) {
    // PATH is tried first; only a miss falls back to the usual sbin folders, and an empty result
    // means the tool is absent.
    QString sciezka = QStandardPaths::findExecutable(nazwa);
    if (sciezka.isEmpty()) {
        sciezka = QStandardPaths::findExecutable(nazwa, {"/usr/sbin", "/sbin", "/usr/local/sbin"});
    }
    return sciezka;
}

bool Zapisz(const fs::path& plik, const std::string& tresc) {
    std::ofstream wyjscie(plik, std::ios::binary | std::ios::trunc);
    wyjscie << tresc;
    // The stream's state after writing reports both a failed open and a failed write.
    return static_cast<bool>(wyjscie);
}

std::string Czytaj(const fs::path& plik) {
    std::ifstream wejscie(plik, std::ios::binary);
    // A missing file reads as an empty string.
    return {std::istreambuf_iterator<char>(wejscie), std::istreambuf_iterator<char>()};
}

int WolnyPort() {
    QTcpServer gniazdo;
    // Port 0 lets the system pick a free port; the socket closes on return, leaving that port for
    // cupsd to bind, and 0 comes back when none could be had.
    if (!gniazdo.listen(QHostAddress::LocalHost, 0)) {
        return 0;
    }
    return gniazdo.serverPort();
}

// The user and group the server runs jobs as: lp when it runs as root (cupsd
// will not run them as root), else whoever runs the tests.
std::pair<std::string, std::string> UzytkownikZadan() {
    if (geteuid() == 0) {
        return {"lp", "lp"};
    }
    const passwd* u = getpwuid(geteuid());
    const group* g = getgrgid(getegid());
    // A missing account entry yields an empty name, which goes into the configuration as it is.
    return {u != nullptr ? u->pw_name : "", g != nullptr ? g->gr_name : ""};
}

std::string PlikiSerwera(const fs::path& f, const std::pair<std::string, std::string>& zadania) {
    const std::string d = f.string();
    // Every folder the daemon writes to lies inside the test folder; SystemGroup is root under
    // root and otherwise the tester's own group, so lpadmin run by the tester counts as
    // administration.
    return "ServerRoot " + d + "\nRequestRoot " + d + "/spool\nTempDir " + d + "/spool/tmp\nCacheDir " + d +
           "/cache\nStateDir " + d + "/state\nServerKeychain " + d + "/ssl\nAccessLog " + d +
           "/log/access_log\nErrorLog " + d + "/log/error_log\nPageLog " + d + "/log/page_log\nPrintcap " +
           d + "/printcap\nFileDevice Yes\nCreateSelfSignedCerts no\nUser " + zadania.first + "\nGroup " +
           zadania.second + "\nSystemGroup " + (geteuid() == 0 ? std::string("root") : zadania.second) + "\n";
}

// Anyone on this machine may do anything: the server listens on the loopback
// address only and lives as long as the test.
std::string KonfiguracjaSerwera(int port) {
    // Listen takes the port found by WolnyPort; the Limit All block has no deny rules, so every
    // operation is let through.
    return "Listen 127.0.0.1:" + std::to_string(port) +
           "\nBrowsing No\nBrowseLocalProtocols none\nDefaultShared No\nWebInterface No\nLogLevel warn\n"
           "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow from 127.0.0.1\n</Location>\n"
           "<Policy default>\n  JobPrivateAccess all\n  JobPrivateValues none\n"
           "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
           "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
}

// cupsd writes nothing into a file device for a queue without a filter, and
// the daemon alone ships none: so both queues pass every byte on unchanged
// through this one, raw ESC/P and Qt's PDF alike.
std::string FiltrPrzelotowy() {
    // $6 is the file argument CUPS passes a filter; when it is absent, '-' makes cat copy standard
    // input.
    return "#!/bin/sh\nexec cat \"${6:--}\"\n";
}

std::string OpisDrukarki(const fs::path& filtr) {
    const std::string f = filtr.string();
    // Both the raw and the PDF MIME type map to the same filter at cost 0, and A4 and A5 are
    // declared with full-page imageable areas.
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n*PCFileName: \"PRZELOT.PPD\"\n*Manufacturer: \"Kredana\"\n"
           "*Product: \"(Przelot)\"\n*ModelName: \"Przelot\"\n*ShortNickName: \"Przelot\"\n"
           "*NickName: \"Przelot\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
           "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
           "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
           "*cupsFilter: \"application/vnd.cups-raw 0 " +
           f + "\"\n*cupsFilter: \"application/pdf 0 " + f +
           "\"\n*OpenUI *PageSize/Media Size: PickOne\n*DefaultPageSize: A4\n*PageSize A4/A4: \"\"\n"
           "*PageSize A5/A5: \"\"\n*CloseUI: *PageSize\n*DefaultImageableArea: A4\n"
           "*ImageableArea A4/A4: \"0 0 595 842\"\n*ImageableArea A5/A5: \"0 0 420 595\"\n"
           "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n"
           "*PaperDimension A5/A5: \"420 595\"\n";
}

} // namespace

TSerwerCups::~TSerwerCups() {
    Zatrzymaj();
}

void TSerwerCups::UstawSrodowisko(const char* nazwa, const std::string& wartosc) {
    const char* bylo = std::getenv(nazwa);
    // The earlier value, or its absence, is saved before the change so Zatrzymaj can restore it; a
    // variable set twice is recorded twice.
    srodowisko.emplace_back(nazwa, bylo != nullptr ? std::optional<std::string>(bylo) : std::nullopt);
    // An empty value unsets the variable rather than setting it empty.
    if (wartosc.empty()) {
        unsetenv(nazwa);
    } else {
        setenv(nazwa, wartosc.c_str(), 1);
    }
}

bool TSerwerCups::Uruchom() {
    const QString programCupsd = Program("cupsd");
    if (programCupsd.isEmpty()) {
        powod = "cupsd is not installed";
        return false;
    }
    for (const char* narzedzie : {"lpadmin", "lpstat", "cupsdisable", "cupsreject"}) {
        if (Program(narzedzie).isEmpty()) {
            powod = std::string(narzedzie) + " is not installed";
            return false;
        }
    }
    std::string wzor = (fs::temp_directory_path() / "kredana-cups-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so wzor holds the created folder's path afterwards.
    if (mkdtemp(wzor.data()) == nullptr) {
        powod = "no temporary folder";
        return false;
    }
    folder = wzor;
    std::error_code blad;
    // The user the jobs run as goes through it into the devices' folder.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    for (const char* podfolder :
         {"spool/tmp", "cache", "state", "ssl", "log", "urzadzenia", "klient", "tmp"}) {
        // Errors are collected in blad and not checked, so a failed subfolder shows only in a
        // later step.
        fs::create_directories(folder / podfolder, blad);
    }
    const auto zadania = UzytkownikZadan();
    if (geteuid() == 0) {
        const passwd* lp = getpwnam(zadania.first.c_str());
        // Under root the job user lp must own the device folder to write the queues' output files
        // there.
        if (lp == nullptr || chown((folder / "urzadzenia").c_str(), lp->pw_uid, lp->pw_gid) != 0) {
            powod = "no user lp to run the print jobs";
            return false;
        }
    }
    const int port = WolnyPort();
    // The address is built even when port is 0; that case is caught by the check below.
    adres = "127.0.0.1:" + std::to_string(port);
    const fs::path filtr = folder / "przelot";
    if (port == 0 || !Zapisz(folder / "cups-files.conf", PlikiSerwera(folder, zadania)) ||
        !Zapisz(folder / "cupsd.conf", KonfiguracjaSerwera(port)) || !Zapisz(filtr, FiltrPrzelotowy()) ||
        !Zapisz(folder / "przelot.ppd", OpisDrukarki(filtr))) {
        powod = "cannot write the server's configuration";
        return false;
    }
    // The filter must be executable by the job user, who is not its owner when the tests run as
    // root.
    fs::permissions(filtr, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);

    cupsd = std::make_unique<QProcess>();
    cupsd->setProgram(programCupsd);
    cupsd->setArguments({"-f", "-c", QString::fromStdString((folder / "cupsd.conf").string()), "-s",
                         QString::fromStdString((folder / "cups-files.conf").string())});
    cupsd->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // cupsd's error output appears in the test's own output; its standard output goes to a file in
    // the log folder.
    cupsd->setStandardOutputFile(QString::fromStdString((folder / "log/cupsd.out").string()));
    // Should the test process die, the server goes with it.
    cupsd->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    cupsd->start();
    // waitForStarted only confirms that the process launched; readiness is checked below by
    // polling lpstat.
    if (!cupsd->waitForStarted(5000)) {
        powod = "cupsd does not start: " + cupsd->errorString().toStdString();
        return false;
    }

    // From here on this process and the tools reach the private server alone:
    // the client's own settings come from an empty folder, no destination
    // named by the environment, temporary files inside the folder too.
    UstawSrodowisko("CUPS_SERVER", adres);
    // The same address is exported under a second name as well.
    UstawSrodowisko("KREDANA_SERWER_DRUKU_TESTOW", adres);
    UstawSrodowisko("CUPS_SERVERROOT", (folder / "klient").string());
    UstawSrodowisko("TMPDIR", (folder / "tmp").string());
    // Empty values unset these, so no default destination comes from the environment.
    UstawSrodowisko("LPDEST", "");
    UstawSrodowisko("PRINTER", "");
    // Passing nullptr makes the CUPS library drop its cached server and read CUPS_SERVER again.
    cupsSetServer(nullptr);

    const QDeadlineTimer termin(10000);
    QString odpowiedz;
    // Repeats until lpstat -r reports the scheduler running; a failed command simply retries.
    while (!Polecenie("lpstat", {"-r"}, &odpowiedz) || !odpowiedz.contains("scheduler is running")) {
        // Waiting on the process also notices that it has ended.
        if (cupsd->waitForFinished(50) || cupsd->state() != QProcess::Running || termin.hasExpired()) {
            const std::string log = Czytaj(folder / "log/error_log");
            powod = std::string(cupsd->state() == QProcess::Running ? "cupsd does not answer at "
                                                                    : "cupsd ended at start on ") +
                    adres + ": " + log.substr(log.size() > 400 ? log.size() - 400 : 0);
            return false;
        }
    }
    // Cleared because failed lpstat attempts in the waiting loop have left their messages in
    // powod.
    powod.clear();
    // The second queue is added only when the first one succeeded.
    return DodajKolejke(kKolejkaStron) && DodajKolejke(kKolejkaSurowa);
}

bool TSerwerCups::Polecenie(const QString& program, const QStringList& argumenty, QString* wyjscie) {
    QProcess p;
    p.setProgram(Program(program));
    p.setArguments(argumenty);
    p.start();
    // A timeout, a crash or a nonzero exit code all count as failure.
    const bool wykonane =
        p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // Output is handed back even on failure, so the waiting loops can report the last answer.
    if (wyjscie != nullptr) {
        *wyjscie = QString::fromLocal8Bit(p.readAllStandardOutput());
    }
    if (!wykonane) {
        // powod gets the command line and its error output, replacing any earlier reason.
        powod =
            (program + " " + argumenty.join(' ') + ": " + QString::fromLocal8Bit(p.readAllStandardError()))
                .toStdString();
    }
    return wykonane;
}

fs::path TSerwerCups::PlikUrzadzenia(const std::string& kolejka) const {
    // Each queue writes to its own file; a queue named A, for example, writes to urzadzenia/A.out.
    return folder / "urzadzenia" / (kolejka + ".out");
}

bool TSerwerCups::DodajKolejke(const std::string& kolejka) {
    // -E enables the queue and makes it accept jobs; -P attaches the pass-through printer
    // description.
    return Polecenie("lpadmin", {"-p", QString::fromStdString(kolejka), "-E", "-v",
                                 QString::fromStdString("file://" + PlikUrzadzenia(kolejka).string()), "-P",
                                 QString::fromStdString((folder / "przelot.ppd").string())});
}

bool TSerwerCups::UstawDomyslna(const std::string& kolejka) {
    if (!Polecenie("lpadmin", {"-d", QString::fromStdString(kolejka)})) {
        return false;
    }
    // Recorded only after lpadmin succeeded, so UsunDomyslna knows which queue to recreate.
    domyslna = kolejka;
    return true;
}

bool TSerwerCups::UsunDomyslna() {
    // The server cannot forget a default otherwise: the queue goes and comes
    // back as an ordinary one.
    if (domyslna.empty()) {
        return true;
    }
    const std::string kolejka = domyslna;
    // Cleared before the commands run, so after a failure no default stays recorded and a second
    // call does nothing.
    domyslna.clear();
    return Polecenie("lpadmin", {"-x", QString::fromStdString(kolejka)}) && DodajKolejke(kolejka);
}

bool TSerwerCups::Wstrzymaj(const std::string& kolejka) {
    // Disabling stops printing and rejecting refuses new jobs; the second command runs only when
    // the first succeeded.
    return Polecenie("cupsdisable", {QString::fromStdString(kolejka)}) &&
           Polecenie("cupsreject", {QString::fromStdString(kolejka)});
}

bool TSerwerCups::Wznow(const std::string& kolejka) {
    // Undoes Wstrzymaj step for step, first enabling and then accepting.
    return Polecenie("cupsenable", {QString::fromStdString(kolejka)}) &&
           Polecenie("cupsaccept", {QString::fromStdString(kolejka)});
}

bool TSerwerCups::CzekajNaZadania() {
    const QDeadlineTimer termin(20000);
    QString zadania;
    // Finished when lpstat -o succeeds with empty output, that is, with no job left queued; a
    // failed command counts as still waiting until 20 seconds pass.
    while (!Polecenie("lpstat", {"-o"}, &zadania) || !zadania.trimmed().isEmpty()) {
        if (termin.hasExpired()) {
            powod = "jobs still pending: " + zadania.toStdString();
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

std::string TSerwerCups::Urzadzenie(const std::string& kolejka) const {
    // Empty when nothing has been printed to that queue yet or since OproznijUrzadzenia.
    return Czytaj(PlikUrzadzenia(kolejka));
}

void TSerwerCups::OproznijUrzadzenia() const {
    std::error_code blad;
    // A missing file is no error here; blad absorbs it.
    fs::remove(PlikUrzadzenia(kKolejkaStron), blad);
    fs::remove(PlikUrzadzenia(kKolejkaSurowa), blad);
}

void TSerwerCups::Zatrzymaj() {
    if (cupsd) {
        // terminate sends SIGTERM; kill follows only when cupsd has not exited within 10 seconds.
        cupsd->terminate();
        if (!cupsd->waitForFinished(10000)) {
            cupsd->kill();
            cupsd->waitForFinished(5000);
        }
        cupsd.reset();
    }
    // Restored in reverse order, so a variable set twice ends with the value it had before the
    // first change.
    for (auto i = srodowisko.rbegin(); i != srodowisko.rend(); ++i) {
        if (i->second) {
            setenv(i->first.c_str(), i->second->c_str(), 1);
        } else {
            unsetenv(i->first.c_str());
        }
    }
    srodowisko.clear();
    // Reset again so the library stops using the private server's address once the variables are
    // restored.
    cupsSetServer(nullptr);
    // folder is empty when Uruchom failed before mkdtemp and is cleared after removal, so the
    // destructor's second call removes nothing.
    if (!folder.empty()) {
        std::error_code blad;
        fs::remove_all(folder, blad);
        folder.clear();
    }
}

} // namespace testy
