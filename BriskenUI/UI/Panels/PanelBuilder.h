/*
 * Declares the concrete builder behind IControlPanelBuilder; CreateBuilder returns it as the
 * interface, so callers need not know this class.
 */
#pragma once

#include "BriskenUI/UI/Panels/IControlPanelBuilder.h"

#include <QMargins>

#include <memory>

namespace Kelvor::Brisken {

// The one panel builder: collects controls and spacers, then lays them out on a retranslated panel.
class PanelBuilder : public IControlPanelBuilder {
public:
    static std::unique_ptr<IControlPanelBuilder> CreateBuilder(QString const& objectName, QMargins const& margins,
                                                               int spacing);

    PanelBuilder(QString const& objectName, QMargins const& margins, int spacing);
    ~PanelBuilder() override;

    void SetBriskenState(BriskenState state) override;
    void AddControl(QWidget* widget, std::pair<QString, QString> const& styleProperty) override;
    void AddControl(ControlType type, Initializer const& init) override;
    void AddSpacer(int width, int height, QSizePolicy::Policy horizontalPolicy) override;
    void AddBatchManipulationControls(std::vector<BatchManipulationType> const& types) override;
    QWidget* Create() override;

private:
    // Holds the collected entries and the panel's geometry. It is defined in the source file,
    // which is why the destructor is defined there too: unique_ptr needs the complete type to
    // delete it.
    struct Impl;

    // Read when the batch bar and the panel are created, not when they are shown.
    BriskenState m_state = BriskenState::Default;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
