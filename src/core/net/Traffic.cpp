#include "core/net/Traffic.h"

#include "core/net/WorkerThreads.h"

namespace pelvaro {

Traffic currentTraffic() {
    // The senders first: once they are seen idle, the counts that follow include all that they did.
    Traffic traffic;
    traffic.httpIdle = RemoteHTTPWorkerThread::getInstance().isIdle();
    traffic.outputIdle = NetworkOutputWorkerThread::getInstance().isIdle();
    NetworkInputWorkerThread::getInstance().describe(traffic);
    return traffic;
}

}  // namespace pelvaro
