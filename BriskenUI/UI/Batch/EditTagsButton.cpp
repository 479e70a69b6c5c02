/*
 * Offers an add and a remove action for tags and sends the chosen one over the bus. The mode,
 * fixed at construction, decides which pair of signals is registered and emitted: CurrentData
 * sends the stored ids, SelectedData sends only the launch mode. Each click first runs CheckTags,
 * which asks over the bus whether there are tags to remove.
 */
#include "BriskenUI/UI/Batch/EditTagsButton.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/PropertyConstants.h"

#include <QAction>

namespace Kelvor::Brisken {

EditTagsButton::EditTagsButton(LaunchMode launchMode, QWidget*, Mode mode, QString const& id)
    : ButtonWithActionMenu(nullptr), m_mode(mode), m_launchMode(launchMode), m_ids{id}
{
    m_add = new QAction(this);
    m_add->setProperty(Sorvent::PropertyConstants::NAME, QStringLiteral("ADD_TAG"));
    m_remove = new QAction(this);
    m_remove->setProperty(Sorvent::PropertyConstants::NAME, QStringLiteral("REMOVE_TAG"));
    AddAction(m_add);
    AddAction(m_remove);
    connect(this, &QToolButton::clicked, this, &EditTagsButton::CheckTags, Qt::DirectConnection);

    using Util::ObjectsConnector;
    // Only the pair for this mode is registered, so OnAdd and OnRemove must branch on the same
    // mode.
    if (mode == Mode::CurrentData) {
        ObjectsConnector::registerEmitter(IObjectsConnectorID::ADD_DATA_TO_TAG_DIALOG, this,
                                          SIGNAL(addCurrentDataToTag(LaunchMode, const std::vector<QString>&)), false);
        ObjectsConnector::registerEmitter(IObjectsConnectorID::REMOVE_TAG_FROM_DATA, this,
                                          SIGNAL(removeTagFromCurrentData(LaunchMode, const std::vector<QString>&)),
                                          false);
    } else {
        ObjectsConnector::registerEmitter(IObjectsConnectorID::ADD_SELECTED_DATA_TO_TAG_DIALOG, this,
                                          SIGNAL(addSelectedDataToTag(LaunchMode)), false);
        ObjectsConnector::registerEmitter(IObjectsConnectorID::REMOVE_TAG_FROM_SELECTED_DATA, this,
                                          SIGNAL(removeTagFromSelectedData(LaunchMode)), false);
    }
    connect(m_add, &QAction::triggered, this, &EditTagsButton::OnAdd);
    connect(m_remove, &QAction::triggered, this, &EditTagsButton::OnRemove);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::CHECK_CONTAINS_TAGS_ON_DATA, this,
                                      SIGNAL(checkContainsTagsOnData(bool&, const std::vector<QString>&)), false);
}

EditTagsButton::~EditTagsButton() = default;

// Replaces the list, so later signals carry just this id. In SelectedData mode m_ids is not sent.
void EditTagsButton::SetCurrentData(QString const& id)
{
    m_ids = {id};
}

void EditTagsButton::CheckTags()
{
    bool contains = false;
    // The receiver answers through the bool reference during the emit. Without an answer it stays
    // false and the remove action is disabled. In SelectedData mode the list is empty, as this
    // button does not know the selected ids.
    emit checkContainsTagsOnData(contains, m_mode == Mode::SelectedData ? std::vector<QString>() : m_ids);
    m_remove->setEnabled(contains);
    m_add->setEnabled(true);
}

void EditTagsButton::OnAdd()
{
    if (m_mode == Mode::CurrentData)
        emit addCurrentDataToTag(m_launchMode, m_ids);
    else
        emit addSelectedDataToTag(m_launchMode);
}

void EditTagsButton::OnRemove()
{
    if (m_mode == Mode::CurrentData)
        emit removeTagFromCurrentData(m_launchMode, m_ids);
    else
        emit removeTagFromSelectedData(m_launchMode);
}

} // namespace Kelvor::Brisken
