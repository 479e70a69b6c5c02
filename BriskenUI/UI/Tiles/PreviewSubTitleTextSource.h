#pragma once

#include "BriskenUI/UI/Labels/ITextSource.h"

#include <functional>

namespace Kelvor::Brisken {

class IPreviewView;

// The sub-title over the tile grid: the name of the group at the grid's top row, following scrolling
// and every data change of the grid's model.
class PreviewSubTitleTextSource : public ITextSource {
    Q_OBJECT
public:
    PreviewSubTitleTextSource(IPreviewView const& view, std::function<QString(int)> textFunction, QObject* parent);

    QString GetText() const override;

public slots:
    void UpdateText(int);

private:
    IPreviewView const& m_view;
    std::function<QString(int)> m_textFunction;
};

} // namespace Kelvor::Brisken
