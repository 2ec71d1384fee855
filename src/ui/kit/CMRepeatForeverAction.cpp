#include "ui/kit/CMRepeatForeverAction.h"

namespace pelvaro::HMQCommon {
namespace {

class RunUntilDone : public Action::Run {
public:
    RunUntilDone(const Action& endless, std::shared_ptr<bool> done)
        : run_(endless.start()), done_(std::move(done)) {}

    bool advance(Node& node, float& time, const bool& stopped) override {
        return *done_ || run_->advance(node, time, stopped);
    }

private:
    std::unique_ptr<Run> run_;
    std::shared_ptr<bool> done_;
};

}  // namespace

CMRepeatForeverAction::CMRepeatForeverAction(const Action& inner)
    : CMRepeatForeverAction(inner, std::make_shared<bool>(false)) {}

CMRepeatForeverAction::CMRepeatForeverAction(const Action& inner, const std::shared_ptr<bool>& done)
    : Action([endless = act::repeatForever(inner), done] {
          return std::make_unique<RunUntilDone>(endless, done);
      }),
      done_(done) {}

}  // namespace pelvaro::HMQCommon
