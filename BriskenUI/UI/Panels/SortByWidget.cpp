/*
 * Shows a sort key list and a direction button, and turns their state into a SortCommand. Changes
 * are pushed out through sortModelByChangeRequest, while OnSortModelByCheck answers a request for
 * the current choice; both are registered with the ObjectsConnector. The choice is read from the
 * settings in Setup and written back by the destructor. Setup restores the choice before
 * connecting the controls, so opening a screen emits no change request.
 */
#include "BriskenUI/UI/Panels/SortByWidget.h"

#include "ui_SortByWidget.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include <QEvent>
#include <QStyleFactory>

#include <glog/logging.h>

#include <map>
#include <vector>

namespace Kelvor::Brisken {
namespace {

// The literal context has to match the class that SortByWidget::tr looks in. A key missing here
// would appear as an entry without text.
std::map<int, char const*> const s_names{
    {SortCommand::SortDateTaken, QT_TRANSLATE_NOOP("Kelvor::Brisken::SortByWidget", "Date taken")},
    {SortCommand::SortDateImported, QT_TRANSLATE_NOOP("Kelvor::Brisken::SortByWidget", "Date imported")},
    {SortCommand::SortLocation, QT_TRANSLATE_NOOP("Kelvor::Brisken::SortByWidget", "Location")},
    {SortCommand::SortDateCreated, QT_TRANSLATE_NOOP("Kelvor::Brisken::SortByWidget", "DateCreated")},
    {SortCommand::SortFirstName, QT_TRANSLATE_NOOP("Kelvor::Brisken::SortByWidget", "First Name")},
    {SortCommand::SortName, QT_TRANSLATE_NOOP("Kelvor::Brisken::SortByWidget", "Name")},
    {SortCommand::SortFormat, QT_TRANSLATE_NOOP("Kelvor::Brisken::SortByWidget", "Format")},
    {SortCommand::SortPath, QT_TRANSLATE_NOOP("Kelvor::Brisken::SortByWidget", "Path")},
    {SortCommand::SortCameraModel, QT_TRANSLATE_NOOP("Kelvor::Brisken::SortByWidget", "Camera Model")},
};

// The order here is the order in the combo box, and the settings store the position, not the key.
// For photos a stored 3 means SortName; inserting a key before it would make the same 3 select
// another one.
std::map<ItemType, std::vector<int>> const g_itemToSortingTypes{
    {ItemType::Photo,
     {SortCommand::SortDateTaken, SortCommand::SortDateImported, SortCommand::SortLocation, SortCommand::SortName,
      SortCommand::SortFormat, SortCommand::SortPath, SortCommand::SortCameraModel}},
    {ItemType::Album, {SortCommand::SortDateCreated, SortCommand::SortFirstName}},
};

std::vector<int> const& SortTypesOf(ItemType type)
{
    // Static, because the function returns a reference that has to outlive the call. An item type
    // without a list gives an empty combo box.
    static std::vector<int> const none;
    auto const found = g_itemToSortingTypes.find(type);
    return found == g_itemToSortingTypes.end() ? none : found->second;
}

QString SortName(int sortType)
{
    auto const found = s_names.find(sortType);
    return found == s_names.end() ? QString() : SortByWidget::tr(found->second);
}

} // namespace

std::string const SortByWidget::TYPE = "Type";
std::string const SortByWidget::DIRECTION = "Direction";

SortByWidget::SortByWidget(ItemType itemType, QString const& settingsKey, QString const& modelId, QWidget* parent)
    : QWidget(parent), m_form(new Ui_SortByWidget), m_itemType(itemType), m_settingsKey(settingsKey.toStdString()),
      m_modelId(modelId)
{
    m_form->setupUi(this);
    Setup();
}

// The form is still alive here, as members are destroyed after the destructor body. An empty combo
// box stores -1, which the range check in Setup ignores.
SortByWidget::~SortByWidget()
{
    auto settings = App::Application::GetSettingsManager();
    settings->WriteInt(GetSettingsName(TYPE), m_form->sortComboBox->currentIndex());
    settings->WriteInt(GetSettingsName(DIRECTION), GetCurrentSortDrection() ? 1 : 0);
}

bool SortByWidget::GetCurrentSortDrection() const
{
    return m_form->directionButton->isChecked();
}

// Setting a direction that differs from the current one fires toggled, so this also emits a change
// request, just like a click.
void SortByWidget::SetCheckedDirectionBtn(SortCommand::Direction direction)
{
    m_form->directionButton->setChecked(direction == SortCommand::Direction1);
}

std::string SortByWidget::GetSettingsName(std::string const& key) const
{
    // For the settings key K the type is stored under Kelvor::Brisken::SortByWidget_KType. Setup
    // and the destructor run during construction and destruction, where the virtual metaObject
    // resolves to this class even for a subclass, so both use the same name.
    std::string const className = metaObject()->className();
    return className + (className.empty() ? "" : "_") + m_settingsKey + key;
}

// Replaces the texts alone. Selection and item data stay, so a language change does not trigger a
// new sort.
void SortByWidget::UpdateText()
{
    QComboBox* combo = m_form->sortComboBox;
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemText(i, SortName(combo->itemData(i, Qt::UserRole).toInt()));
}

void SortByWidget::OnSortModelByCheck(SortCommand& command, QString const& modelId)
{
    // Several sort controls may receive the same request; the one whose model is not meant leaves
    // the command untouched.
    if (modelId != m_modelId)
        return;
    command = CommandOfEntry(m_form->sortComboBox->currentIndex());
}

void SortByWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // retranslateUi knows just the texts from the form file; the entries added at run time need
    // UpdateText.
    m_form->retranslateUi(this);
    UpdateText();
}

void SortByWidget::Setup()
{
    QComboBox* combo = m_form->sortComboBox;
    QStyle* style = QStyleFactory::create("Windows");
    if (style) {
        // setStyle does not take ownership, so the combo box is made the parent to have the style
        // deleted with it.
        style->setParent(combo);
        combo->setStyle(style);
    }
    for (int sortType : SortTypesOf(m_itemType))
        combo->addItem(SortName(sortType), sortType);

    auto settings = App::Application::GetSettingsManager();
    int const storedType = settings->ReadInt(GetSettingsName(TYPE), 0);
    int const storedDirection = settings->ReadInt(GetSettingsName(DIRECTION), 0);
    if (storedDirection == 1)
        m_form->directionButton->setChecked(true);
    // A stored position may not fit the current list, for instance -1 or a value from a longer
    // one. The first entry then stays selected.
    if (storedType >= 0 && storedType < combo->count())
        combo->setCurrentIndex(storedType);

    // The leading 2 and 1 are the codes that Qt's SIGNAL and SLOT macros put before a signature.
    // The names are plain strings, so renaming the signal or slot has to be repeated here. If the
    // emitter fails to register, the receiver is not tried.
    bool const registered =
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::SORT_MODEL_BY_CHANGE_REQUEST, this,
                                                "2sortModelByChangeRequest(const SortCommand&)", false) &&
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::SORT_MODEL_BY_CHECK, this,
                                                 "1OnSortModelByCheck(SortCommand&, const QString&)", false);
    if (!registered)
        LOG(ERROR) << "The sort control cannot reach the controller";

    // Connected after the restore above. Direct connections mean the request has been emitted
    // before the combo box or button call returns.
    connect(
        combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [this](int index) { emit sortModelByChangeRequest(CommandOfEntry(index)); }, Qt::DirectConnection);
    connect(
        m_form->directionButton, &QToolButton::toggled, this,
        [this] { emit sortModelByChangeRequest(CommandOfEntry(m_form->sortComboBox->currentIndex())); },
        Qt::DirectConnection);
    combo->adjustSize();
}

// With index -1, as in an empty combo box, itemData is invalid and the sort type becomes 0.
SortCommand SortByWidget::CommandOfEntry(int index) const
{
    SortCommand command;
    command.sortType = m_form->sortComboBox->itemData(index, Qt::UserRole).toInt();
    command.direction = GetCurrentSortDrection() ? SortCommand::Direction1 : SortCommand::Direction0;
    return command;
}

} // namespace Kelvor::Brisken
