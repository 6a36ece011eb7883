#include "platform/pictures.h"

#include "platform/strings.h"

#include <QCache>
#include <QHash>

#include <vector>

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

std::vector<PictureResolver>& resolvers()
{
    static std::vector<PictureResolver> r;
    return r;
}

// A window shows a few diagrams at a time, while all of them together
// would take hundreds of megabytes: keep the recent ones only.
constexpr int kResolvedCacheSize = 24;

QCache<QString, QPixmap>& resolvedCache()
{
    static QCache<QString, QPixmap> c(kResolvedCacheSize);
    return c;
}

PictureFactory resolve(const QString& name)
{
    for (const PictureResolver& r : resolvers()) {
        if (PictureFactory f = r(name))
            return f;
    }
    return {};
}

} // namespace

void registerPicture(const QString& name, PictureFactory factory)
{
    Entry e;
    e.factory = std::move(factory);
    registry().insert(name.toUpper(), std::move(e));
}

void registerPictureResolver(PictureResolver resolver) { resolvers().push_back(std::move(resolver)); }

bool hasPicture(const QString& name)
{
    return registry().contains(name.toUpper()) || bool(resolve(name));
}

QPixmap LoadResPicture(const QString& name)
{
    auto it = registry().find(name.toUpper());
    if (it != registry().end()) {
        if (!it->drawn) {
            it->cached = it->factory ? it->factory() : QPixmap();
            it->drawn = true;
        }
        return it->cached;
    }
    // Such pictures may carry texts, so the language is part of the key.
    const QString key = name + QLatin1Char('\n') + QString::number(int(language()));
    if (const QPixmap* hit = resolvedCache().object(key))
        return *hit;
    const PictureFactory factory = resolve(name);
    if (!factory)
        return {};
    QPixmap pm = factory();
    if (!pm.isNull())
        resolvedCache().insert(key, new QPixmap(pm));
    return pm;
}

} // namespace platform
