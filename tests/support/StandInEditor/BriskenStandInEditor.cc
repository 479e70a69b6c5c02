// Plays the photo editor's side of the link in tests. It connects to the program named by
// "--started-from=", introduces itself, appends every frame it gets to the file named by
// BRISKEN_STANDIN_LOG and works through the steps in BRISKEN_STANDIN_SCRIPT (one per line):
//   nohello             connect without introducing (first step only)
//   wait                wait for the next frame
//   opened:<path>       report a file opened        saved:<path>   report a file saved
//   gps:<path>          ask to remove GPS data      files:<a>|<b>  send a file list
//   locale:<name>       report a locale change      raw:<text>     send a frame of raw text
//   oversize            announce a frame above the limit
//   quit                leave and end
// After the last step it stays until the other end closes the connection.
#include "Lusko/DefaultProtocol.h"
#include "Lusko/FrameReader.h"
#include "Lusko/IPCClient.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QtEndian>

#include <cstdio>

namespace {

using Kelvor::App::DefaultProtocol;

class StandIn {
public:
    StandIn(QStringList arguments, QStringList script) : m_script(std::move(script))
    {
        m_log.setFileName(qEnvironmentVariable("BRISKEN_STANDIN_LOG"));
        if (!m_log.fileName().isEmpty())
            m_log.open(QIODevice::WriteOnly | QIODevice::Append);
        Log("ARGS", QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact));
        for (auto const& argument : arguments)
            if (argument.startsWith(QLatin1String("--started-from=")))
                m_startedFrom = argument.mid(15);
    }

    int Start()
    {
        bool const introduce = m_script.value(0) != QLatin1String("nohello");
        if (!introduce)
            m_script.removeFirst();
        m_client.SetFrameHandler([this](QByteArray const& frame) { OnFrame(frame); });
        QObject::connect(&m_client.Socket(), &QLocalSocket::disconnected, [this] { OnClosed(); });
        if (!m_client.Connect(m_startedFrom, introduce)) {
            Log("CONNECT_FAILED", m_startedFrom.toUtf8());
            return 2;
        }
        Log("CONNECTED", m_client.ConnectId().toUtf8());
        QTimer::singleShot(0, [this] { Continue(); });
        return QCoreApplication::exec();
    }

private:
    void Log(char const* kind, QByteArray const& text)
    {
        if (!m_log.isOpen())
            return;
        m_log.write(kind);
        m_log.write("\t");
        m_log.write(text);
        m_log.write("\n");
        m_log.flush();
    }

    void OnFrame(QByteArray const& frame)
    {
        Log("FRAME", frame);
        if (m_waiting) {
            m_waiting = false;
            Continue();
        }
    }

    void OnClosed()
    {
        Log("CLOSED", {});
        QCoreApplication::exit(0);
    }

    void Continue()
    {
        while (m_next < m_script.size() && !m_waiting)
            Run(m_script.at(m_next++));
    }

    void Run(QString const& step)
    {
        QString const name = step.section(QLatin1Char(':'), 0, 0);
        QString const value = step.section(QLatin1Char(':'), 1);
        if (name == QLatin1String("wait"))
            m_waiting = true;
        else if (name == QLatin1String("opened"))
            m_client.Send(DefaultProtocol::Command(QStringLiteral("FILE_OPENED"), value));
        else if (name == QLatin1String("saved"))
            m_client.Send(DefaultProtocol::Command(QStringLiteral("FILE_SAVED"), value));
        else if (name == QLatin1String("gps"))
            m_client.Send(DefaultProtocol::Command(QStringLiteral("REMOVE_GPS_INFO"), value));
        else if (name == QLatin1String("files"))
            m_client.Send(DefaultProtocol::AddFiles(value.split(QLatin1Char('|'))));
        else if (name == QLatin1String("locale"))
            m_client.Send(DefaultProtocol::ChangeLocale(value));
        else if (name == QLatin1String("raw"))
            m_client.Send(value.toUtf8());
        else if (name == QLatin1String("oversize"))
            SendOversize();
        else if (name == QLatin1String("quit"))
            Quit();
        Log("DID", step.toUtf8());
    }

    void SendOversize()
    {
        QByteArray header(4, '\0');
        qToBigEndian<quint32>(Kelvor::App::FrameReader::MAX_FRAME_SIZE + 1, header.data());
        m_client.SendRaw(header + QByteArray(4096, 'x'));
    }

    void Quit()
    {
        m_client.Socket().disconnectFromServer();
        Log("QUIT", {});
        QCoreApplication::exit(0);
    }

    QStringList m_script;
    QString m_startedFrom;
    QFile m_log;
    Kelvor::App::IPCClient m_client{Kelvor::App::AppManager::MARBLEO};
    int m_next = 0;
    bool m_waiting = false;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList const script =
        qEnvironmentVariable("BRISKEN_STANDIN_SCRIPT").split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    StandIn standIn(app.arguments().mid(1), script);
    return standIn.Start();
}
