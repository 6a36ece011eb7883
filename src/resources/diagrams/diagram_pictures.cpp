// The output diagrams join the program's pictures: every name a settings
// window can build is drawn when it is first asked for.
#include "platform/pictures.h"
#include "resources/diagrams/diagram.h"

namespace varn::resources {

void registerDiagramPictures()
{
    platform::registerPictureResolver([](const QString& name) -> platform::PictureFactory {
        std::optional<diagrams::Diagram> d = diagrams::buildDiagram(name);
        if (!d)
            return {};
        const QSize size = diagrams::diagramSize(name);
        return [diagram = std::move(*d), size] { return QPixmap::fromImage(diagrams::drawDiagram(diagram, size)); };
    });
}

} // namespace varn::resources
