/*
 * Composes a search screen's title from its own copy of the search record and a result count. The
 * text is built anew on each GetText call; a data change replaces the count and emits update, so
 * that a listener can ask again.
 */
#include "BriskenUI/UI/Search/SearchSubTitleTextSource.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenUtil/SearchHelper.h"

#include "Oskelt/ObjectsConnector.h"

#include <QCoreApplication>

namespace Kelvor::Brisken {
namespace {

QString Translate(char const* text)
{
    return QCoreApplication::translate("SearchSubTitleTextSource", text);
}

} // namespace

SearchSubTitleTextSource::SearchSubTitleTextSource(SearchInfoRecord const& record, int count)
    : m_record(std::make_unique<SearchInfoRecord>(record)), m_count(count)
{
    Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::DATA_WAS_CHANGED, this, SLOT(OnDataWasChanged(int)),
                                             false);
}

SearchSubTitleTextSource::~SearchSubTitleTextSource() = default;

QString SearchSubTitleTextSource::Kind() const
{
    if (m_record->IsPhoto())
        return m_record->SearchByDates() ? QObject::tr("photobyDatesSearch") : QObject::tr("photoSearch");
    if (m_record->IsAlbum())
        return QObject::tr("albumSearch");
    if (m_record->IsPlace())
        return QObject::tr("placeSearch");
    return QObject::tr("tagSearch");
}

QString SearchSubTitleTextSource::CountPart() const
{
    // A tag search shows no count, so its title ends after the name.
    if (m_record->IsTag())
        return {};
    QString const noun = m_record->IsAlbum() ? QObject::tr("albums") : QObject::tr("photos");
    return Translate(": found %1 %2").arg(QString::number(m_count), noun);
}

QString SearchSubTitleTextSource::Subject() const
{
    if (m_record->SearchByDates())
        return SearchHelper::GetDatesStrLocalized(m_record->GetSearchDate());
    return m_record->name;
}

QString SearchSubTitleTextSource::GetText() const
{
    // All three values go into one arg() call, which replaces the markers in a single pass, so a
    // name containing "%3" stays as it is. An album record "Rome" with count 3 fills them with
    // albumSearch, Rome and ": found 3 albums" when no translation is loaded.
    return Translate("Search result by %1 by \"<b>%2</b>\"%3").arg(Kind(), Subject(), CountPart());
}

void SearchSubTitleTextSource::OnDataWasChanged(int count)
{
    m_count = count;
    emit update();
}

} // namespace Kelvor::Brisken
