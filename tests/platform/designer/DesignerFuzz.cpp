// Any text as a designer layout, read with every loader of the default library: reading never
// crashes or throws, whatever the types, the nesting or the sub-files it names.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/designer/DesignerReader.h"
#include "platform/designer/NodeLoaderLibrary.h"
#include "platform/stage/AutoreleasePool.h"
#include "platform/stage/Node.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/testkit/StageTestKit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static stage::StageTestKit kit;
    static stage::RefPtr<designer::NodeLoaderLibrary> library(designer::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    {
        stage::RefPtr<stage::Node> root(designer::DesignerReader::create(library.get())
                                            ->readNodeGraphFromText(std::string(reinterpret_cast<const char*>(data), size),
                                                                    "Fuzz.json", nullptr));
    }
    stage::AutoreleasePool::getInstance().clear();
    kit.clearLog();
    return 0;
}
