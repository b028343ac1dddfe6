#include "platform/JedynaInstancja.h"
#include "tests/support/TestyQt.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using platforma::TJedynaInstancja;

class TestJedynaInstancja : public QObject {
    Q_OBJECT
private slots:
    void drugiStartPrzywracaPierwszy() {
        QTemporaryDir folder;
        TJedynaInstancja pierwsza(folder.path());
        QVERIFY(!pierwsza.PrzekazDoDzialajacej());
        QVERIFY(pierwsza.CzyNasluchuje());
        QSignalSpy przywroc(&pierwsza, &TJedynaInstancja::PrzywrocNaWierzch);

        // The second instance runs in this process too: the first must answer
        // from the event loop while the second waits, so use a second thread
        // of control through a queued call.
        bool druga = false;
        QTimer::singleShot(0, [&] {
            TJedynaInstancja d(folder.path());
            druga = d.PrzekazDoDzialajacej();
        });
        QTRY_VERIFY(druga || przywroc.count() > 0);
        QTRY_COMPARE(przywroc.count(), 1);
        QVERIFY(druga);

        // Another folder is another program: no hand-over.
        QTemporaryDir inny;
        TJedynaInstancja obca(inny.path());
        QVERIFY(!obca.PrzekazDoDzialajacej());
    }

    void pozostawioneGniazdoNieBlokujeStartu() {
        QTemporaryDir folder;
        const QString nazwa = TJedynaInstancja::NazwaGniazda(folder.path());
        // A socket file left by a crashed instance: bound, nobody listening.
        const QString sciezka = QDir::tempPath() + "/" + nazwa;
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adres{};
        adres.sun_family = AF_UNIX;
        qstrncpy(adres.sun_path, sciezka.toLocal8Bit().constData(), sizeof adres.sun_path);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
        ::close(fd);
        QVERIFY(QFile::exists(sciezka));

        TJedynaInstancja instancja(folder.path());
        QVERIFY(!instancja.PrzekazDoDzialajacej());
        QVERIFY(instancja.CzyNasluchuje());
    }

    void zamknieteGniazdoPozwalaNaNowaInstancje() {
        QTemporaryDir folder;
        TJedynaInstancja stara(folder.path());
        QVERIFY(!stara.PrzekazDoDzialajacej());
        stara.Zamknij();
        TJedynaInstancja nowa(folder.path());
        QVERIFY(!nowa.PrzekazDoDzialajacej());
    }
};

KREDANA_TEST_QT(TestJedynaInstancja);
#include "TestJedynaInstancja.moc"
