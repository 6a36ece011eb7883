#include "platform/pictures.h"

#include <QHash>

namespace platform {
namespace {

struct Entry {
    PictureFactory factory;
    QPixmap cached;
    bool drawn = false;
};

QHash<QString, Entry>& registry()
{
    static QHash<QString, Entry> r;
    return r;
}

} // namespace

void registerPicture(const QString& name, PictureFactory factory)
{
    Entry e;
    e.factory = std::move(factory);
    registry().insert(name.toUpper(), std::move(e));
}

bool hasPicture(const QString& name)
{
    return registry().contains(name.toUpper());
}

QPixmap LoadResPicture(const QString& name)
{
    auto it = registry().find(name.toUpper());
    if (it == registry().end())
        return {};
    if (!it->drawn) {
        it->cached = it->factory ? it->factory() : QPixmap();
        it->drawn = true;
    }
    return it->cached;
}

} // namespace platform
