/*
 * Offers the fixed presets twice: the main ones as buttons on one page per unit, and all of them
 * as a list in a popup with one tab per unit. Two button groups share one id per preset, its index
 * + 1, so that a choice in one can be carried over to the other before presetChanged goes out.
 * SetupUi builds both and fills the unit map that UpdateNames and UpdateState read, so it must run
 * before them. The list items have no text until UpdateState is called.
 */
#include "BriskenResize/PresetsWidget.h"

#include "BriskenResize/PopupButton.h"
#include "BriskenResize/PresetInfo.h"
#include "BriskenResize/ResizePresetButton.h"
#include "BriskenResize/UncheckableButtonGroup.h"
#include "BriskenResize/UnitInfo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include <map>

namespace Kelvor::Brisken::BriskenResize {

namespace {

char const* const PRESET_ID = "PresetID";
QPoint const DROP_DOWN_OFFSET(-4, 12);

// Page of the grid and tab of the popup of every unit.
std::map<Crestal::ResizeSettings::SizeUOM, int> g_PresetsMap;

IPresetInfo::Ptr PresetOf(QObject const* button)
{
    // A null button, or one without the property, leaves ok false and yields no preset.
    bool ok = false;
    int const index = button ? button->property(PRESET_ID).toInt(&ok) : -1;
    if (!ok || index < 0 || index >= static_cast<int>(g_Presets.size()))
        return {};
    return g_Presets[static_cast<std::size_t>(index)];
}

} // namespace

PresetsWidget::PresetsWidget(QWidget* parent)
    : QWidget(parent), m_pages(new QStackedWidget(this)), m_additionalSizes(new PopupButton(this)),
      m_mainNone(new QToolButton(parent)), m_listNone(new QToolButton(parent)),
      m_mainGroup(new UncheckableButtonGroup(m_mainNone.data(), this)),
      m_listGroup(new UncheckableButtonGroup(m_listNone.data(), this))
{
    m_mainNone->hide();
    m_listNone->hide();
    setObjectName("PresetsWidget");
    resize(289, 66);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(16);
    layout->setContentsMargins(0, 18, 0, 0);
    m_pages->setObjectName("mainPresetsWidget");
    m_pages->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(m_pages);
    layout->addStretch();
    m_additionalSizes->setObjectName("additionalSizesButton");
    m_additionalSizes->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_additionalSizes->setFocusPolicy(Qt::NoFocus);
    m_additionalSizes->setCheckable(true);
    m_additionalSizes->setFlat(true);
    layout->addWidget(m_additionalSizes);
    RetranslateUi();
    m_additionalSizes->SetPopupOffset(DROP_DOWN_OFFSET);
    // SetupUi puts the tabs into this widget, and UpdateNames can name them only once they are
    // there.
    m_popupTab = new QTabWidget(m_additionalSizes->Popup());
    SetupUi();
    UpdateNames();
    // The hidden buttons stand for no choice. They are checked before the signals are connected,
    // so building the widget announces no preset.
    m_mainNone->setChecked(true);
    m_listNone->setChecked(true);
    connect(m_mainGroup, &UncheckableButtonGroup::currentButtonChanged, this, &PresetsWidget::OnMainChanged);
    connect(m_listGroup, &UncheckableButtonGroup::currentButtonChanged, this, &PresetsWidget::OnListChanged);
    connect(m_pages, &QStackedWidget::currentChanged, this, [this] {
        // Pages can differ in height; FinishUnit has fixed that of the page, and the stack takes
        // it over.
        if (auto* page = m_pages->currentWidget())
            m_pages->setFixedHeight(page->height());
    });
}

PresetsWidget::~PresetsWidget() = default;

void PresetsWidget::SetupUi()
{
    m_popupTab->setObjectName("popupTab");
    auto* popupLayout = new QVBoxLayout(m_additionalSizes->Popup());
    popupLayout->setContentsMargins(0, 0, 0, 0);
    popupLayout->addWidget(m_popupTab);
    QFrame* frame = nullptr;
    QWidget* tab = nullptr;
    auto unit = Crestal::ResizeSettings::UOM_PIXELS;
    int k = 0;
    for (std::size_t index = 0; index < g_Presets.size(); ++index) {
        auto const& preset = *g_Presets[index];
        // The first preset gets in through the null frame, although its unit equals the starting
        // value; FinishUnit then has nothing to close and returns.
        if (!frame || preset.GetUOM() != unit) {
            FinishUnit(unit, frame, tab);
            frame = new QFrame(m_pages);
            auto* grid = new QGridLayout(frame);
            grid->setContentsMargins(26, 0, 26, 0);
            grid->setHorizontalSpacing(26);
            grid->setVerticalSpacing(24);
            tab = new QWidget(m_popupTab);
            auto* list = new QVBoxLayout(tab);
            list->setContentsMargins(0, 5, 0, 9);
            list->setSpacing(0);
            m_popupTab->setContentsMargins(0, 0, 0, 0);
            unit = preset.GetUOM();
            k = 0;
        }
        int const id = static_cast<int>(index) + 1;
        if (preset.IsMain()) {
            auto* button = new ResizePresetButton(k + 1, unit, frame);
            button->btn()->setProperty(PRESET_ID, static_cast<int>(index));
            // k counts just the main presets of the unit: 1280 × 960 has index 4 but k 3, as 1280
            // × 800 is not main, and so lands in row 1, column 0.
            static_cast<QGridLayout*>(frame->layout())->addWidget(button, k / 3, k % 3);
            m_mainGroup->addButton(button->btn(), id);
            ++k;
        }
        auto* item = new QPushButton(tab);
        item->setCheckable(true);
        item->setProperty(PRESET_ID, static_cast<int>(index));
        tab->layout()->addWidget(item);
        m_listGroup->addButton(item, id);
    }
    // No change of unit follows the last row, so its page is closed here.
    FinishUnit(unit, frame, tab);
}

void PresetsWidget::FinishUnit(Crestal::ResizeSettings::SizeUOM unit, QWidget* frame, QWidget* tab)
{
    if (!frame)
        return;
    // The style must be applied before the size hint is read, or the fixed height would miss what
    // the style adds.
    frame->ensurePolished();
    frame->adjustSize();
    frame->setFixedHeight(frame->sizeHint().height());
    // Page and tab are added in step, so one index serves both m_pages and m_popupTab.
    g_PresetsMap[unit] = m_pages->addWidget(frame);
    static_cast<QVBoxLayout*>(tab->layout())->addStretch();
    m_popupTab->addTab(tab, QString());
}

void PresetsWidget::UpdateNames()
{
    for (auto const& [unit, index] : g_PresetsMap)
        m_popupTab->setTabText(index, QCoreApplication::translate("UOM_Title",
                                                                  UnitInfo::Get(unit).title.toUtf8().constData()));
}

void PresetsWidget::RetranslateUi()
{
    setWindowTitle(QCoreApplication::translate("PresetsWidget", "Dialog"));
    m_additionalSizes->setText(QCoreApplication::translate("PresetsWidget", "Another size"));
}

void PresetsWidget::UpdateState(Crestal::ResizeSettings::SizeUOM unit, bool namesOnly)
{
    for (auto* button : m_pages->findChildren<ResizePresetButton*>()) {
        // The grid shows the name without its unit, "640 × 480"; the list below shows "640 × 480
        // px".
        if (auto const preset = PresetOf(button->btn()))
            button->UpdateState(preset->GetName(true, false));
    }
    for (auto* button : m_popupTab->findChildren<QPushButton*>()) {
        if (auto const preset = PresetOf(button))
            button->setText(preset->GetName(true, true));
    }
    if (namesOnly)
        return;
    // A unit without presets has no page, so the one shown stays.
    auto const page = g_PresetsMap.find(unit);
    if (page == g_PresetsMap.end())
        return;
    m_pages->setCurrentIndex(page->second);
    m_popupTab->setCurrentIndex(page->second);
}

void PresetsWidget::ResetActivePreset()
{
    m_mainNone->setChecked(true);
    m_listNone->setChecked(true);
}

void PresetsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Preset names are not touched here; a call to UpdateState renews them.
    RetranslateUi();
    UpdateNames();
}

void PresetsWidget::EmitPreset(int id)
{
    // Preset ids start at 1, so a lower one means that nothing is chosen.
    if (id < 1) {
        emit presetChanged({});
        return;
    }
    // The list holds every preset and the grid just the main ones, so the list group can resolve
    // any preset's id.
    emit presetChanged(PresetOf(m_listGroup->button(id)));
}

void PresetsWidget::OnMainChanged(int id)
{
    if (auto* button = m_listGroup->button(id))
        button->setChecked(true);
    EmitPreset(id);
}

void PresetsWidget::OnListChanged(int id)
{
    // A preset such as 1280 × 800, id 4, has no grid button; the grid then falls back on button 0,
    // so that it does not keep showing an older choice.
    auto* mainButton = m_mainGroup->button(id);
    (mainButton ? mainButton : m_mainGroup->button(0))->setChecked(true);
    EmitPreset(id);
    m_additionalSizes->ShowPopup(false);
}

} // namespace Kelvor::Brisken::BriskenResize
