#pragma once

#include "BriskenUI/UI/Labels/IShortener.h"

#include <QLabel>
#include <QPointer>

#include <memory>

namespace Kelvor::Brisken {

class ITextSource;

// A panel label whose text comes from a text source, shortened to the room a tracked widget leaves,
// with the full text as tool tip when it was cut. It reads again on every change the source announces,
// on catalogue changes, on a resize of the tracked widget and on a language change.
class LabelWithTextSource : public QLabel {
    Q_OBJECT
public:
    LabelWithTextSource(ITextSource const* source, QString const& objectName, std::unique_ptr<IShortener>&& shortener,
                        QWidget* parent);
    LabelWithTextSource(ITextSource const* source, std::unique_ptr<IShortener>&& shortener, QWidget* parent);
    LabelWithTextSource(std::unique_ptr<IShortener>&& shortener, QWidget* parent);
    ~LabelWithTextSource() override;

    void SetTextSource(ITextSource const* source);
    void Setup();
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void OnUpdate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Connect(ITextSource const* source);
    void RegisterOnBus();

    QPointer<ITextSource const> m_source;
    std::unique_ptr<IShortener> m_shortener;
};

} // namespace Kelvor::Brisken
