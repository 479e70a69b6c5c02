#pragma once

#include "BriskenUI/Engine/Application/NotificationInitializer.h"
#include "BriskenUI/Engine/Application/NotificationTarget.h"

#include "BriskenUtil/UI/UIControllerUser.h"

#include "SorventUtil/IToolTipProvider.h"

#include <QObject>

#include <optional>

namespace Kelvor::Brisken {

class BriskenEvent;

// A completion toast: its text says what finished; a click brings the window to the front and, once
// made clickable, opens the items concerned. The toast display deletes it after use.
class NotificationProvider : public QObject, public Sorvent::IToolTipProvider, private UIControllerUser {
    Q_OBJECT
public:
    explicit NotificationProvider(NotificationInitializer const& initializer, QObject* parent = nullptr);
    ~NotificationProvider() override;

    // A click then opens the target's tree item and selects its ids there.
    void SetEnableClick(NotificationTarget const& target);
    bool IsClickEnabled() const { return m_target.has_value(); }
    NotificationTarget const* GetTarget() const { return m_target ? &*m_target : nullptr; }
    NotificationInitializer const& GetInitializer() const { return m_initializer; }

    QString GetDescription() const override;
    // The class name, under which the toast display keeps its own settings.
    QString GetSettingsName() const override;
    bool NeedToDelete() const override { return true; }
    std::function<void()> GetOnClickHandler() override;
    // The icon of the items' kind.
    QString GetIconPath() override;

signals:
    void notify(BriskenEvent& event) const;

private:
    void OpenTarget() const;

    NotificationInitializer m_initializer;
    QString m_description;
    QString m_iconPath;
    std::optional<NotificationTarget> m_target;
};

} // namespace Kelvor::Brisken
