/*
 * Keeps one running instance per user and folder through a named local socket.
 * PrzekazDoDzialajacej first tries to reach a server under the hashed name. If nothing answers, it
 * removes any stale socket and listens itself. Each incoming connection carries one
 * newline-terminated command; the listener reads it, disconnects, and emits PrzywrocNaWierzch or
 * ZakonczenieZadane. WyslijPolecenie sends such a command from outside, and Zamknij, also run by
 * the destructor, frees the name for a later instance.
 */
#include "platform/JedynaInstancja.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace platforma {

TJedynaInstancja::TJedynaInstancja(const QString& folder, QObject* rodzic)
    : QObject(rodzic), nazwa(NazwaGniazda(folder)) {}

TJedynaInstancja::~TJedynaInstancja() {
    Zamknij();
}

// The name depends on the user id and the folder's canonical path, so two spellings of one folder
// give one name. The absolute path stands in when the folder does not exist and canonicalPath is
// empty. Only the first 24 hex digits of the SHA-256 are kept.
QString TJedynaInstancja::NazwaGniazda(const QString& folder) {
    const QString kanoniczny =
        QDir(folder).canonicalPath().isEmpty() ? QDir(folder).absolutePath() : QDir(folder).canonicalPath();
    const QByteArray klucz =
        QByteArray::number(static_cast<qulonglong>(getuid())) + '\n' + kanoniczny.toUtf8();
    return "kredana-" +
           QString::fromLatin1(QCryptographicHash::hash(klucz, QCryptographicHash::Sha256).toHex().left(24));
}

bool TJedynaInstancja::WyslijPolecenie(const QString& folder, const QByteArray& polecenie, int limitMs) {
    QLocalSocket gniazdo;
    gniazdo.connectToServer(NazwaGniazda(folder));
    if (!gniazdo.waitForConnected(limitMs)) {
        return false;
    }
    gniazdo.write(polecenie + '\n');
    if (!gniazdo.waitForBytesWritten(limitMs)) {
        return false;
    }
    // Wait for the receiver to read it and close, so the command is not lost.
    gniazdo.waitForDisconnected(limitMs);
    return true;
}

bool TJedynaInstancja::PrzekazDoDzialajacej() {
    {
        QLocalSocket gniazdo;
        gniazdo.connectToServer(nazwa);
        if (gniazdo.waitForConnected(1000)) {
            gniazdo.write("PRZYWROC\n");
            gniazdo.waitForBytesWritten(1000);
            gniazdo.waitForDisconnected(1000);
            return true;
        }
    }
    // Nobody answers: whatever socket file is there was left by a crash.
    QLocalServer::removeServer(nazwa);
    serwer = new QLocalServer(this);
    serwer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!serwer->listen(nazwa)) {
        // Two starts at the same moment: the other one won the name.
        delete serwer;
        serwer = nullptr;
        return true;
    }
    connect(serwer, &QLocalServer::newConnection, this, [this]() {
        while (serwer != nullptr && serwer->hasPendingConnections()) {
            QLocalSocket* polaczenie = serwer->nextPendingConnection();
            connect(polaczenie, &QLocalSocket::disconnected, polaczenie, &QObject::deleteLater);
            connect(polaczenie, &QLocalSocket::readyRead, this, [this, polaczenie]() {
                if (!polaczenie->canReadLine()) {
                    return;
                }
                const QByteArray polecenie = polaczenie->readLine().trimmed();
                polaczenie->disconnectFromServer();
                if (polecenie == "PRZYWROC") {
                    emit PrzywrocNaWierzch();
                } else if (polecenie == "ZAKONCZ") {
                    emit ZakonczenieZadane();
                }
            });
        }
    });
    return false;
}

void TJedynaInstancja::Zamknij() {
    if (serwer != nullptr) {
        serwer->close();
        delete serwer;
        serwer = nullptr;
    }
}

bool TJedynaInstancja::CzyNasluchuje() const {
    return serwer != nullptr && serwer->isListening();
}

} // namespace platforma
