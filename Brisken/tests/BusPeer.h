/*
 * Stands in a test for the components at the far side of the editor link. The constructor
 * registers its signals as emitters and its slots as receivers on the named channels. A test emits
 * a signal to drive the link, and reads what came back from the events list, where the slots write
 * one line per call.
 */
#pragma once

#include "Brisken/Engine/Application/EditorLinkChannels.h"

#include "BriskenUI/Engine/Application/BriskenStateChangeRequest.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/IObjectsConnectorID.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace Kelvor::BriskenTests {

using Brisken::BriskenStateChangeRequest;

// The other ends of the link's bus channels, as the controller, the viewer and the main window hold them.
class BusPeer : public QObject {
    Q_OBJECT
public:
    // The && chain stops at the first registration that fails, leaving the later channels
    // unregistered and ok false. The SIGNAL and SLOT texts are matched by name at run time, not by
    // the compiler, so a changed parameter list must be changed here as well.
    // BriskenStateChangeRequest stays unqualified in both places for that reason, which the using
    // declaration above allows.
    BusPeer()
    {
        using Util::ObjectsConnector;
        namespace Id = Brisken::IObjectsConnectorID;
        namespace Link = Brisken::EditorLinkChannels;
        ok = ObjectsConnector::registerEmitter(Id::OPEN_WITH_EDITOR_IPC, this,
                                               SIGNAL(openWithEditor(int, QStringList, QString, bool)), true) &&
             ObjectsConnector::registerEmitter(Id::BRISKEN_STATE_CHANGE_REQUEST, this,
                                               SIGNAL(requestStateChange(BriskenStateChangeRequest&)), false) &&
             ObjectsConnector::registerEmitter(Link::LOCALE_CHANGED, this, SIGNAL(localeChanged()), false) &&
             ObjectsConnector::registerEmitter(Sorvent::IPC::IObjectsConnectorID::IS_HANDED_TO_EDITOR, this,
                                               SIGNAL(isHandedToEditor(const QString&, bool&)), false) &&
             ObjectsConnector::registerReceiver(Sorvent::IPC::IObjectsConnectorID::REMOVE_GPS_INFO, this,
                                                SLOT(OnRemoveGPSInfo(const QList<QString>&)), true) &&
             ObjectsConnector::registerReceiver(Id::OPENED_WITH_EDITOR, this, SLOT(OnFileOpened(const QString&)),
                                                true) &&
             ObjectsConnector::registerReceiver(Link::SAVE_FILE_AFTER, this, SLOT(OnFileSaved(const QString&)), true) &&
             ObjectsConnector::registerReceiver(Link::SEND_FILE, this,
                                                SLOT(OnFileReceived(const QString&, const QString&)), true);
    }

    // Check this before emitting anything: true means that all eight registrations succeeded.
    bool ok = false;
    // Lines stand in order of arrival, so a test can compare both content and sequence.
    QStringList events;

signals:
    void openWithEditor(int mode, QStringList paths, QString path, bool warn);
    void requestStateChange(BriskenStateChangeRequest& request);
    void localeChanged();
    // The answer comes back through handed: a directly connected slot sets it before the emit
    // returns. With no receiver it keeps the caller's value, so initialise it first.
    void isHandedToEditor(QString const& path, bool& handed);

public slots:
    // Paths are joined with a bar: a.jpg and b.jpg give "gps a.jpg|b.jpg", and an empty list gives
    // "gps ".
    void OnRemoveGPSInfo(QList<QString> const& paths) { events << "gps " + QStringList(paths).join('|'); }
    void OnFileOpened(QString const& path) { events << "opened " + path; }
    void OnFileSaved(QString const& path) { events << "saved " + path; }
    void OnFileReceived(QString const& source, QString const& file) { events << "received " + source + " " + file; }
};

} // namespace Kelvor::BriskenTests
