/*
 * Starts the built program as a separate process in a temporary folder and checks how it starts
 * and ends from outside. Srodowisko gives each process its folder and an answers file, and it
 * forces the offscreen Qt platform so that no display is needed. The first test waits for the
 * database file, then for the single-instance listener to answer a command. It then starts a
 * second copy, ends the first with a command and opens the database left behind to check it. The
 * data-driven test sets KREDANA_ZAKONCZ_PO_STARCIE and expects the program to end by itself, in a
 * folder that either exists or must be created.
 */
#include "platform/JedynaInstancja.h"
#include "tests/support/TestyQt.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

// Starts from the whole system environment so the child still finds its libraries and paths; only
// the three keys below are overridden.
QProcessEnvironment Srodowisko(const QString& folder, const QString& odpowiedzi) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KREDANA_FOLDER", folder);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KREDANA_ODPOWIEDZI", odpowiedzi);
    return env;
}

} // namespace

// The program started as a cashier starts it, in an empty folder.
class TestStartProgramu : public QObject {
    Q_OBJECT
private slots:
    void startWPustymFolderzeIZakonczeniePrzezGniazdo() {
        QTemporaryDir folder;
        const QString odpowiedzi = folder.filePath("odpowiedzi.txt");
        QFile plik(odpowiedzi);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        // The answers file has one line: a message text and, after the bar, the answer Nie. Its
        // path reaches the program through KREDANA_ODPOWIEDZI.
        plik.write("kopię bezpieczeństwa bazy danych|Nie\n");
        plik.close();

        QProcess program;
        program.setProcessEnvironment(Srodowisko(folder.path(), odpowiedzi));
        program.start(KREDANA_PROGRAM, {});
        QVERIFY(program.waitForStarted(10000));

        // The main window's first activation creates the database.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath("Kredana.dpl")), 20000);
        // A single command waits only 500 ms, so the retry loop keeps sending it until the
        // instance's listener is up. The listener appears later than the database file.
        QTRY_VERIFY_WITH_TIMEOUT(platforma::TJedynaInstancja::WyslijPolecenie(folder.path(), "PRZYWROC", 500),
                                 20000);

        // A second start hands over to the first and ends at once.
        QProcess drugi;
        drugi.setProcessEnvironment(Srodowisko(folder.path(), odpowiedzi));
        drugi.start(KREDANA_PROGRAM, {});
        // The second copy must end on its own with code 0 while the first keeps running, so it
        // handed over instead of opening a second window.
        QVERIFY(drugi.waitForFinished(15000));
        QCOMPARE(drugi.exitCode(), 0);
        QCOMPARE(program.state(), QProcess::Running);

        // Ending through the listener rather than killing the process lets the program close its
        // database normally before the integrity check below.
        QVERIFY(platforma::TJedynaInstancja::WyslijPolecenie(folder.path(), "ZAKONCZ"));
        QVERIFY(program.waitForFinished(15000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QByteArray bledy = program.readAllStandardError();
        // The captured stderr is passed as the failure message, so a failing run shows what the
        // program printed.
        QVERIFY2(!bledy.contains("KREDANA SKRYPT"), bledy.constData());
        QVERIFY(!QFile::exists(folder.filePath("Error.log")));

        // The database it left behind is a whole one.
        sqlite3* db = nullptr;
        // Opened read-only after the process has exited, so the check sees exactly the file the
        // program left.
        QCOMPARE(sqlite3_open_v2(folder.filePath("Kredana.dpl").toUtf8().constData(), &db,
                                 SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(stmt), SQLITE_ROW);
        // A sound database gives a single row with the text ok. Any damage gives rows that
        // describe it instead.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))), QByteArray("ok"));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }

    // For timing the start, the program ends by itself once its main window
    // has loaded, closing as a cashier would. A program folder that is not
    // there yet (with a folder above it missing too) is made, for its owner
    // only.
    void zakonczeniePoStarcie_data() {
        QTest::addColumn<QString>("podfolder");
        QTest::newRow("folder jest") << QString();
        QTest::newRow("folderu nie ma") << QString("nowy/punkt");
    }
    void zakonczeniePoStarcie() {
        QFETCH(QString, podfolder);
        QTemporaryDir tymczasowy;
        const QString odpowiedzi = tymczasowy.filePath("odpowiedzi.txt");
        QFile plik(odpowiedzi);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write("kopię bezpieczeństwa bazy danych|Nie\n");
        plik.close();
        // With an empty podfolder the temporary folder itself is used. Otherwise, for example
        // nowy/punkt, both levels are missing and the program has to create them.
        const QDir folder(podfolder.isEmpty() ? tymczasowy.path() : tymczasowy.filePath(podfolder));

        QProcess program;
        QProcessEnvironment env = Srodowisko(folder.path(), odpowiedzi);
        env.insert("KREDANA_ZAKONCZ_PO_STARCIE", "1");
        program.setProcessEnvironment(env);
        program.start(KREDANA_PROGRAM, {});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QByteArray bledy = program.readAllStandardError();
        QVERIFY2(!bledy.contains("KREDANA SKRYPT"), bledy.constData());
        QVERIFY(QFile::exists(folder.filePath("Kredana.dpl")));
        QVERIFY(!QFile::exists(folder.filePath("Error.log")));
        if (!podfolder.isEmpty()) {
            // Only checked for the created folder: the group-read, other-read and other-execute
            // bits must all be clear. The temporary folder's own mode is not the program's doing.
            QCOMPARE(QFile::permissions(folder.path()) &
                         (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
                     QFile::Permissions());
        }
    }
};

KREDANA_TEST_QT(TestStartProgramu);
#include "TestStartProgramu.moc"
