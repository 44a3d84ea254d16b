#pragma once
// Social: the social network's app activation. DesktopSocial logs it; RecordingSocial
// counts it (tests).
#include <functional>

namespace engine {

class SocialBackend {
 public:
  virtual ~SocialBackend() = default;
  virtual bool IsInitialized() = 0;
  // done runs once initialisation has finished, successfully or not.
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
};

class DesktopSocial : public SocialBackend {
 public:
  bool IsInitialized() override { return initialized_; }
  void Initialize(std::function<void()> done) override;
  void ActivateApp() override;

 private:
  bool initialized_ = false;
};

class RecordingSocial : public SocialBackend {
 public:
  bool IsInitialized() override { return initialized; }
  void Initialize(std::function<void()> done) override {
    ++initializeCalls;
    initialized = initializes;
    if (done) done();
  }
  void ActivateApp() override { ++activations; }

  bool initialized = false;
  bool initializes = true;  // whether Initialize succeeds
  int initializeCalls = 0;
  int activations = 0;
};

class Social {
 public:
  // The current engine's (EngineServices): DesktopSocial unless it was given one.
  static SocialBackend& backend();
};

}  // namespace engine
