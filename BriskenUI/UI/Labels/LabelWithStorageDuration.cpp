#include "BriskenUI/UI/Labels/LabelWithStorageDuration.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenInt/SystemID.h"

#include "BriskenUtil/Util/DateCountStrings.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/ISettingsManager.h"

#include <QEvent>

namespace Kelvor::Brisken {
namespace {

int const DEFAULT_DURATION_DAYS = 30;

int ReadDuration()
{
    auto const settings = App::Application::GetSettingsManager();
    if (!settings)
        return DEFAULT_DURATION_DAYS;
    return settings->Read(SystemID::ArchiveStorageDuration, DEFAULT_DURATION_DAYS).toInt();
}

} // namespace

LabelWithStorageDuration::LabelWithStorageDuration() : QLabel(nullptr)
{
    Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::ARCHIVE_STORAGE_DURATION_CHANGED, this,
                                             SLOT(OnDurationUpdate(int, int)), false);
    UpdateText(ReadDuration());
}

void LabelWithStorageDuration::UpdateText(int days)
{
    m_duration = days;
    setText(tr("Photo archived for %1").arg(Util::GetLocalizedNumberOfDays(days)));
}

void LabelWithStorageDuration::OnDurationUpdate(int, int newDays)
{
    UpdateText(newDays);
}

void LabelWithStorageDuration::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateText(m_duration);
}

} // namespace Kelvor::Brisken
