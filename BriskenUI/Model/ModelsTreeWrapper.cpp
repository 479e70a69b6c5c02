/*
 * Finds the section that holds an identifier by asking each in turn and passes the call on; an
 * identifier that no section holds is dropped silently. Two notions of the current item live side
 * by side: the highlighted one, read from the sections, and m_currentId, the last one asked for
 * through this object. When a section signals a new current row through dataChanged, the other
 * sections are deactivated.
 */
#include "BriskenUI/Model/ModelsTreeWrapper.h"

#include "BriskenUI/Engine/Application/IdentitySettings.h"

namespace Kelvor::Brisken {

ModelsTreeWrapper::ModelsTreeWrapper(std::vector<std::unique_ptr<ModelTree>>&& sections)
    : QObject(nullptr), m_sections(std::move(sections))
{
    for (auto const& section : m_sections)
        connect(section.get(), &QAbstractItemModel::dataChanged, this, &ModelsTreeWrapper::OnDataChanged);
}

ModelsTreeWrapper::~ModelsTreeWrapper()
{
    // Destroys the sections from last to first while this object is still whole.
    while (!m_sections.empty())
        m_sections.pop_back();
}

std::vector<QAbstractListModel*> ModelsTreeWrapper::GetModels() const
{
    // The pointers stay owned by this object, and their positions match the section number that
    // GetIndexCurrentItem returns.
    std::vector<QAbstractListModel*> models;
    models.reserve(m_sections.size());
    for (auto const& section : m_sections)
        models.push_back(section.get());
    return models;
}

void ModelsTreeWrapper::Setup(QString const& settingsId)
{
    for (auto const& section : m_sections) {
        if (section->GetSettingsId() == settingsId) {
            section->Setup();
            return;
        }
    }
}

void ModelsTreeWrapper::Setup()
{
    for (auto const& section : m_sections)
        section->Setup();
}

ModelTree* ModelsTreeWrapper::SectionWith(QString const& id) const
{
    for (auto const& section : m_sections) {
        if (section->Contains(id))
            return section.get();
    }
    return nullptr;
}

void ModelsTreeWrapper::ActivateItem(QString const& id, bool force)
{
    ModelTree* section = SectionWith(id);
    if (!section)
        return;
    // Stored only after the lookup succeeded, so an unknown identifier leaves in place the one
    // ActivatePreviousItem goes back to.
    m_currentId = id;
    section->ActivateItem(id, force);
}

void ModelsTreeWrapper::ActivatePreviousItem()
{
    if (ModelTree* section = SectionWith(m_currentId))
        section->ActivateItem(m_currentId, false);
}

void ModelsTreeWrapper::UpdateItem(QString const& id)
{
    if (ModelTree* section = SectionWith(id))
        section->UpdateItem(id);
}

std::pair<QString, int> ModelsTreeWrapper::GetIndexCurrentItem() const
{
    for (size_t i = 0; i < m_sections.size(); ++i) {
        if (!m_sections[i]->GetCurrentId().isEmpty())
            return {m_sections[i]->GetCurrentId(), static_cast<int>(i)};
    }
    return {QString(), 0};
}

QString ModelsTreeWrapper::GetCurrentIDTree() const
{
    return GetIndexCurrentItem().first;
}

bool ModelsTreeWrapper::Contains(QString const& id) const
{
    return SectionWith(id) != nullptr;
}

void ModelsTreeWrapper::UpdateAfterDeleteItems(bool force)
{
    if (m_sections.empty())
        return;
    // Read before Setup reloads the sections, since the reload may lose the highlight that tells
    // which section was current.
    auto const [id, sectionIndex] = GetIndexCurrentItem();
    Setup();
    ModelTree& section = *m_sections[static_cast<size_t>(sectionIndex)];
    if (section.Contains(id)) {
        section.ActivateItem(id, force);
        return;
    }
    // The item is gone: the first row of the same section takes over, and only when that section
    // is empty does the default identifier get its turn.
    if (section.rowCount() > 0) {
        section.ActivateItem(section.index(0).data(TreeRoleItem).value<IItemModelTree::Ptr>()->GetData()->id, true);
        return;
    }
    QString const fallback = IdentitySettings::GetDefaultIDForSelectPhoto();
    if (ModelTree* other = SectionWith(fallback)) {
        m_currentId = fallback;
        other->ActivateItem(fallback, true);
    }
}

void ModelsTreeWrapper::DisableDeleteActionForCurrentId()
{
    QString const id = GetCurrentIDTree();
    if (ModelTree* section = SectionWith(id))
        section->DisableDeleteActionForId(id);
}

void ModelsTreeWrapper::EnableDeleteActions()
{
    for (auto const& section : m_sections)
        section->EnableDeleteActions();
}

void ModelsTreeWrapper::OnDataChanged(QModelIndex const& topLeft, QModelIndex const&, QVector<int> const& roles)
{
    // Only a change that lists the current role first counts; other changes leave the highlights
    // alone.
    if (roles.isEmpty() || roles.front() != TreeRoleCurrent)
        return;
    for (auto const& section : m_sections) {
        if (section.get() != topLeft.model())
            section->Deactivate();
    }
}

} // namespace Kelvor::Brisken
