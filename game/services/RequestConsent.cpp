/*
 * Runs the consent step as a chain of callbacks: InitInfo asks for an update, its answer leads to
 * the form, and the form's answer leads to Finish. An error at either stage is logged if logging
 * is on and still ends in Finish, which raises the shared signal that other services wait for.
 */
#include "game/services/RequestConsent.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/Sdk.h"

engine::Signal<>& RequestConsent::InitSuccess() {
    static engine::Signal<> signal;
    return signal;
}

void RequestConsent::InitInfo() {
    engine::ConsentRequest request;
    if (IsDebugTest) {
        request.debugReset = true;
        request.debugAsEea = true;
        request.testDevices = testDeviceIds;
    }
    // The callbacks hold a Ref and not `this`, so an answer that arrives after the component is
    // gone finds null and does nothing.
    engine::Ref<RequestConsent> self(this);
    engine::Sdk::consent().RequestInfoUpdate(request, [self](const std::string& error) {
        RequestConsent* consent = self.Get();
        if (!consent) return;
        if (!error.empty()) {
            consent->LogError(error);
            consent->Finish();
            return;
        }
        engine::Sdk::consent().LoadAndShowFormIfRequired([self](const std::string& formError) {
            RequestConsent* c = self.Get();
            if (!c) return;
            if (!formError.empty()) c->LogError(formError);
            c->Finish();
        });
    });
}

void RequestConsent::Finish() {
    // Keeps the signal to one raise per component, even if InitInfo is called again.
    if (finished_) return;
    finished_ = true;
    InitSuccess().Raise();
}

void RequestConsent::LogError(const std::string& error) const {
    if (IsDebugLog) engine::Log::Info("RequestConsent", "{}", error);
}
