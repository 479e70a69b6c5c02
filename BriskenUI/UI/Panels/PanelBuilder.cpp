/*
 * Collects labels, buttons, ready-made widgets and spacers in a list, then puts them into a
 * horizontal layout on a Retranslatable panel. SetBriskenState has to come before
 * AddBatchManipulationControls and Create, since both read the state at the moment they run.
 * Create comes last and once per builder, because it passes the collected widgets and spacers on
 * to the panel. Until then the builder's Impl owns them and deletes what was not handed over.
 */
#include "BriskenUI/UI/Panels/PanelBuilder.h"

#include "BriskenUI/UI/Batch/BatchManipulationWidget.h"
#include "BriskenUI/UI/Labels/SignalSender.h"
#include "BriskenUI/UI/Panels/Retranslatable.h"

#include "Oskelt/WidgetStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>

#include <vector>

namespace Kelvor::Brisken {
namespace {

using StyleProperty = std::pair<QString, QString>;

// The pair is property name first, value second, while ApplyWidgetStyle takes the value before the
// name. A pair with either half empty means no styling, which is what the two-argument Initializer
// produces.
void ApplyStyle(QWidget* widget, StyleProperty const& style)
{
    if (style.first.isEmpty() || style.second.isEmpty())
        return;
    Util::ApplyWidgetStyle(widget, style.second, style.first.toUtf8().constData());
}

// The text given here may be temporary: Create ends with Retranslate, which replaces it if the
// translation table has a text for this object name. The name is therefore what decides the final
// caption.
void SetupButton(QAbstractButton* button, QString const& objectName, QString const& text,
                 std::vector<StyleProperty> const& styles, std::function<void()> const& onClick)
{
    button->setText(text);
    button->setObjectName(objectName);
    // An empty std::function would throw when called, so a button without a handler stays
    // unconnected. The lambda keeps its own copy of the handler, and the button as context object
    // ends the connection when it is destroyed.
    if (onClick)
        QObject::connect(button, &QAbstractButton::clicked, button, [onClick] { onClick(); });
    for (auto const& style : styles)
        ApplyStyle(button, style);
}

QLabel* CreateLabel(IControlPanelBuilder::Initializer const& init)
{
    auto* label = new QLabel;
    label->setText(init.text);
    label->setObjectName(init.objectName);
    label->setIndent(0);
    ApplyStyle(label, init.styleProperty);
    // With a text source the label follows the sender: a transferred value replaces the text that
    // the initializer or Retranslate had set.
    if (init.textSource)
        QObject::connect(init.textSource, &SignalSender::valueTransferred, label, &QLabel::setText);
    return label;
}

} // namespace

IControlPanelBuilder::Initializer::Initializer(QString const& objectName, QString const& text,
                                               std::pair<QString, QString> const& styleProperty,
                                               std::function<void()> onClick)
    : objectName(objectName), text(text), styleProperty(styleProperty), onClick(std::move(onClick))
{}

IControlPanelBuilder::Initializer::Initializer(QString const& objectName, std::function<void()> onClick)
    : objectName(objectName), onClick(std::move(onClick))
{}

struct PanelBuilder::Impl {
    // One step of the layout: a control, the spacer to its right, or both. Create adds the widget
    // before the spacer.
    struct Entry {
        QWidget* widget = nullptr;
        QSpacerItem* spacer = nullptr;
    };

    // The controls belong to the builder until a panel takes them: a screen whose build fails half-way
    // leaves none behind.
    ~Impl()
    {
        // After Create the panel owns the widgets and its layout owns the spacers, so deleting
        // them here would destroy them twice.
        if (handedOver)
            return;
        for (auto const& entry : entries) {
            // A widget that already has a parent is left to that parent. Spacer items are not
            // QObjects and have no such owner, so they are deleted in any case.
            if (entry.widget && !entry.widget->parent())
                delete entry.widget;
            delete entry.spacer;
        }
    }

    QString objectName;
    QMargins margins;
    int spacing = 0;
    std::vector<Entry> entries;
    bool handedOver = false;
};

std::unique_ptr<IControlPanelBuilder> PanelBuilder::CreateBuilder(QString const& objectName, QMargins const& margins,
                                                                  int spacing)
{
    return std::make_unique<PanelBuilder>(objectName, margins, spacing);
}

PanelBuilder::PanelBuilder(QString const& objectName, QMargins const& margins, int spacing)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->objectName = objectName;
    m_impl->margins = margins;
    m_impl->spacing = spacing;
}

PanelBuilder::~PanelBuilder() = default;

void PanelBuilder::SetBriskenState(BriskenState state)
{
    m_state = state;
}

void PanelBuilder::AddControl(QWidget* widget, std::pair<QString, QString> const& styleProperty)
{
    ApplyStyle(widget, styleProperty);
    m_impl->entries.push_back({widget, nullptr});
}

void PanelBuilder::AddControl(ControlType type, Initializer const& init)
{
    QWidget* widget = nullptr;
    switch (type) {
    case ControlType::Label:
        widget = CreateLabel(init);
        break;
    case ControlType::ToolButton: {
        auto* button = new QToolButton;
        SetupButton(button, init.objectName, init.text, {init.styleProperty}, init.onClick);
        widget = button;
        break;
    }
    case ControlType::PushButton: {
        auto* button = new QPushButton;
        button->setFlat(true);
        SetupButton(button, init.objectName, init.text, {init.styleProperty}, init.onClick);
        widget = button;
        break;
    }
    }
    if (widget)
        m_impl->entries.push_back({widget, nullptr});
}

void PanelBuilder::AddSpacer(int width, int height, QSizePolicy::Policy horizontalPolicy)
{
    auto* spacer = new QSpacerItem(width, height, horizontalPolicy, QSizePolicy::Minimum);
    auto& entries = m_impl->entries;
    // A spacer joins the entry of the control before it. A leading spacer, or the second of two in
    // a row, gets an entry of its own: label, spacer, spacer gives two entries, {label, spacer}
    // and {none, spacer}.
    if (!entries.empty() && !entries.back().spacer) {
        entries.back().spacer = spacer;
        return;
    }
    entries.push_back({nullptr, spacer});
}

void PanelBuilder::AddBatchManipulationControls(std::vector<BatchManipulationType> const& types)
{
    // The bar takes the state set so far; a later SetBriskenState changes the panel's state but
    // not the one passed here.
    m_impl->entries.push_back({new BatchManipulationWidget(types, m_state, nullptr), nullptr});
}

QWidget* PanelBuilder::Create()
{
    // The panel is made without a parent, so the caller has to place it or delete it.
    auto* panel = new Retranslatable(m_state, nullptr, Qt::WindowFlags());
    panel->setObjectName(m_impl->objectName);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(m_impl->margins);
    layout->setSpacing(m_impl->spacing);
    // The layout is installed before it is filled, so addWidget makes the controls children of the
    // panel at once.
    panel->setLayout(layout);
    for (auto const& entry : m_impl->entries) {
        if (entry.widget)
            layout->addWidget(entry.widget, 0);
        if (entry.spacer)
            layout->addItem(entry.spacer);
    }
    m_impl->handedOver = true;
    // Retranslate searches the panel's children by object name, so it has to run after the
    // controls have been added.
    panel->Retranslate();
    return panel;
}

} // namespace Kelvor::Brisken
