#include "BriskenUI/UI/Panels/AddItemsToCatalogWidget.h"

#include "ui_AddItemsToCatalogWidget.h"

#include "BriskenUI/Engine/Application/ISelecter.h"

#include <QEvent>

namespace Kelvor::Brisken {

AddItemsToCatalogWidget::AddItemsToCatalogWidget(ISelecter* selecter, ItemType type, bool selectionRequired,
                                                 QWidget* parent)
    : QFrame(parent), m_form(std::make_unique<Ui_AddItemsToCatalogWidget>()), m_selecter(selecter), m_itemType(type),
      m_selectionRequired(selectionRequired)
{
    m_form->setupUi(this);
    OnCountSelectedChange(m_selecter->GetSelectedCount());
    if (auto* source = dynamic_cast<QObject*>(m_selecter))
        connect(source, SIGNAL(countSelectedChange(int)), this, SLOT(OnCountSelectedChange(int)));
    connect(m_form->cancelButton, &QToolButton::clicked, this, &AddItemsToCatalogWidget::cancelClicked);
    connect(m_form->addButton, &QToolButton::clicked, this, &AddItemsToCatalogWidget::addClicked);
}

AddItemsToCatalogWidget::~AddItemsToCatalogWidget() = default;

void AddItemsToCatalogWidget::OnCountSelectedChange(int count)
{
    char const* key = "Add to album";
    if (m_itemType == ItemType::Tag)
        key = "Add to tag";
    else if (count < 1 && !m_selectionRequired)
        key = "Continue";
    m_form->addButton->setText(tr(key));
    m_form->addButton->setEnabled(count != 0 || !m_selectionRequired);
}

void AddItemsToCatalogWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
}

} // namespace Kelvor::Brisken
