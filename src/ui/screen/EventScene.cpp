#include "ui/screen/EventScene.h"

#include "core/net/NetworkContext.h"
#include "core/session/SessionManager.h"

namespace pelvaro {

EventScene::EventScene(Registration registration) : registration_(registration) {
    scheduleUpdate();
}

void EventScene::update(float) {
    serveNextEvent();
}

void EventScene::startReceivingEvents() {
    SessionManager::getInstance().registerHandler(this);
}

void EventScene::stopReceivingEvents() {
    if (NetworkContext::getInstance().getHandler() == this) SessionManager::getInstance().clearHandler();
}

void EventScene::onEnter() {
    if (registration_ == Registration::OnEnter) startReceivingEvents();
}

void EventScene::onExit() {
    stopReceivingEvents();
}

}  // namespace pelvaro
