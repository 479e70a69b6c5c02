// The editor link's reading of untrusted bytes: the input is the byte stream a peer sends, fed to the
// frame reader in pieces whose sizes the input's first byte chooses, and every whole frame goes to
// the photo protocol's parser with a handler registered for every message. Only the introduction's
// look-up of a connect id may throw (std::logic_error, as the controller expects); nothing else.

#include "FuzzSupport.h"

#include "Brisken/PhotoIPC/PhotoProtocol.h"
#include "Lusko/AppManager.h"
#include "Lusko/FrameReader.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

using namespace Kelvor;

namespace {

// Touches what every slot receives, so that a value handed over broken is read here.
class ReadingHandler final : public PhotoIPC::PhotoProtocolEventsHandler {
public:
    void OnRequestAvailability(QString const& text) override { Read(text); }
    void OnAvailableState(QString const& text) override { Read(text); }
    void OnNewApplication(QString const& connectId) override
    {
        // The controller reads a peer's program from its introduction.
        try {
            App::AppManager::GetAppIdFromConnectID(connectId);
        } catch (std::logic_error const&) {
        }
    }
    void OnApplicationQuit(QString const& text) override { Read(text); }
    void OnOpenProject(QString const& text) override { Read(text); }
    void OnAddFiles(QStringList const& files) override
    {
        for (auto const& file : files)
            Read(file);
    }
    void OnChangedLocale(QString const& text) override { Read(text); }
    void OnErrorMessage(QByteArray const& text) override { m_length += static_cast<std::size_t>(text.size()); }
    void OnPrepareToCapture(QString const& text) override { Read(text); }
    void OnSwitchPresetsTab(QString const& text) override { Read(text); }
    void OnOpenFile(QString const& path) override { Read(path); }
    void OnFileOpened(QString const& path) override { Read(path); }
    void OnFileSaved(QString const& path) override { Read(path); }
    void OnRemoveGPSInfo(QString const& path) override { Read(path); }

private:
    void Read(QString const& text) { m_length += static_cast<std::size_t>(text.toUtf8().size()); }

    std::size_t m_length = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::Initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::size_t const piece = 1 + data[0];
    char const* stream = reinterpret_cast<char const*>(data + 1);
    std::size_t const length = size - 1;

    PhotoIPC::PhotoProtocol protocol;
    ReadingHandler handler;
    protocol.RegisterEventHandler(&handler);
    App::FrameReader reader;
    for (std::size_t at = 0; at < length; at += piece) {
        reader.Feed(QByteArray(stream + at, static_cast<int>(std::min(piece, length - at))));
        QByteArray frame;
        App::FrameReader::Status status;
        while ((status = reader.Next(frame)) == App::FrameReader::Status::Frame)
            protocol.ParseMessageAndExecCallBack(frame);
        if (status == App::FrameReader::Status::TooLarge)
            break;
    }
    protocol.UnregisterEventHandler(&handler);
    return 0;
}
