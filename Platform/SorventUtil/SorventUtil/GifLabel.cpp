/*
 * Plays an animation file in a label, each Init replacing the movie before it.
 */
#include "SorventUtil/GifLabel.h"

#include <QMovie>

#include <glog/logging.h>

namespace Kelvor::Sorvent {

GifLabel::GifLabel(QWidget* parent) : QLabel(parent)
{}

bool GifLabel::Init(QString const& path, bool scaled)
{
    // The label is the movies' parent, so an old one would otherwise stay until the label goes.
    delete m_movie;
    m_movie = new QMovie(path, QByteArray(), this);
    if (!m_movie->isValid()) {
        LOG(WARNING) << "No animation in " << path.toStdString();
        delete m_movie;
        m_movie = nullptr;
        return false;
    }
    setScaledContents(scaled);
    setMovie(m_movie);
    m_movie->start();
    return true;
}

} // namespace Kelvor::Sorvent
