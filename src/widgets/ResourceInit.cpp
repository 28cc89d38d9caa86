// The image resources are compiled into this static library; a library's
// resources must be registered by name before their first use.
#include <QtGlobal>

int quarvelInitImageResources()
{
    Q_INIT_RESOURCE(images);
    return 0;
}
