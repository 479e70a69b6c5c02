#include "BriskenUI/UI/Labels/LabelWithTextSource.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Labels/ITextSource.h"

#include "BriskenInt/IObjectsConnectorID.h"

#include "Oskelt/ObjectsConnector.h"

#include <QEvent>
#include <QTimer>

namespace Kelvor::Brisken {

LabelWithTextSource::LabelWithTextSource(ITextSource const* source, QString const& objectName,
                                         std::unique_ptr<IShortener>&& shortener, QWidget* parent)
    : LabelWithTextSource(source, std::move(shortener), parent)
{
    setObjectName(objectName);
}

LabelWithTextSource::LabelWithTextSource(ITextSource const* source, std::unique_ptr<IShortener>&& shortener,
                                         QWidget* parent)
    : LabelWithTextSource(std::move(shortener), parent)
{
    m_source = source;
    Connect(source);
    QTimer::singleShot(0, this, &LabelWithTextSource::OnUpdate);
}

LabelWithTextSource::LabelWithTextSource(std::unique_ptr<IShortener>&& shortener, QWidget* parent)
    : QLabel(parent), m_shortener(std::move(shortener))
{
    RegisterOnBus();
    Setup();
}

LabelWithTextSource::~LabelWithTextSource() = default;

void LabelWithTextSource::RegisterOnBus()
{
    using Util::ObjectsConnector;
    ObjectsConnector::registerReceiver(IObjectsConnectorID::MODEL_PREVIEW_WAS_CHANGED, this, SLOT(OnUpdate()), false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::DATA_WAS_RENAMED, this, SLOT(OnUpdate()), false);
    ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::DATA_UPDATED, this, SLOT(OnUpdate()), false);
}

void LabelWithTextSource::Setup()
{
    if (QWidget* tracked = m_shortener->GetTrackedWidget())
        tracked->installEventFilter(this);
}

void LabelWithTextSource::Connect(ITextSource const* source)
{
    if (!source)
        return;
    connect(source, &ITextSource::textChanged, this, &LabelWithTextSource::OnUpdate);
    connect(source, &ITextSource::update, this, &LabelWithTextSource::OnUpdate);
}

void LabelWithTextSource::SetTextSource(ITextSource const* source)
{
    m_source = source;
    OnUpdate();
    Connect(source);
}

// A label whose source has not come yet, or has gone, keeps what it shows.
void LabelWithTextSource::OnUpdate()
{
    if (!m_source)
        return;
    auto const [shown, tip] = m_shortener->GetElideStr(m_source->GetText(), this, Qt::ElideRight);
    setText(shown);
    if (!tip.isEmpty())
        setToolTip(tip);
}

bool LabelWithTextSource::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        OnUpdate();
    return QLabel::eventFilter(watched, event);
}

void LabelWithTextSource::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        OnUpdate();
}

} // namespace Kelvor::Brisken
