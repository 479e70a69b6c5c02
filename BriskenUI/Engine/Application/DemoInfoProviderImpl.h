#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace Kelvor::Brisken {

// The bus side of a DemoInfoProvider: asks on SHOW_DEMO and hears tours end on DEMO_FINISHED.
class DemoInfoProviderImpl : public QObject {
    Q_OBJECT
public:
    DemoInfoProviderImpl();

    // True when no tour ran; otherwise `answer` is kept for the end of the tour.
    bool Ask(QString const& name, std::function<void(bool)> answer);
    void AskLater(QString const& name);

signals:
    void showDemo(QString const& demoName, bool& approved);

public slots:
    void OnDemoFinished(QString const& demoName, bool approved);

private:
    std::map<QString, std::vector<std::function<void(bool)>>> m_waiting;
};

} // namespace Kelvor::Brisken
