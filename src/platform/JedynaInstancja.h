#pragma once
#include <QObject>
#include <QString>

class QLocalServer;

namespace platforma {

// One running instance per user and program folder, kept by a local socket
// whose name is a hash of both. A second start asks the first to come to the
// front and ends; a socket left behind by a crash is removed.
class TJedynaInstancja : public QObject {
    Q_OBJECT
public:
    explicit TJedynaInstancja(const QString& folder, QObject* rodzic = nullptr);
    ~TJedynaInstancja() override;

    static QString NazwaGniazda(const QString& folder);

    // True when another instance answered: it was asked to come to the front,
    // and this one must end. Otherwise this instance now listens.
    bool PrzekazDoDzialajacej();

    // Closes the socket, so that a new instance (the log-out restart) can start.
    void Zamknij();

    bool CzyNasluchuje() const;

    // Sends one command to the instance of a folder: "PRZYWROC" or "ZAKONCZ".
    static bool WyslijPolecenie(const QString& folder, const QByteArray& polecenie, int limitMs = 2000);

signals:
    void PrzywrocNaWierzch();
    void ZakonczenieZadane();

private:
    QString nazwa;
    QLocalServer* serwer = nullptr;
};

} // namespace platforma
