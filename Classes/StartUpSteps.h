#pragma once

namespace dravlon {

// The app's start-up, one step at a time, in the order `run` takes them: every process-wide
// service, the save file, the screen and its resource folders, the texts, purchases, reminders,
// sprite sheets and the verify request are ready before the first scene opens.
class StartUpSteps {
public:
    virtual ~StartUpSteps() = default;

    // Runs every step in order; true when the app is ready.
    bool run();

    virtual void giveResourceKeys();
    virtual void markEngineThread();
    virtual void createView();
    virtual void initializePreferences();
    virtual void countLaunch();
    virtual void initializeAgents();
    virtual void registerServices();
    virtual void setDesignResolution();
    virtual void chooseResourcesPackage();
    virtual void addSearchPaths();
    virtual void initializeManagers();
    virtual void loadSpriteSheets();
    virtual void sendVerifyRequest();
    virtual void openFirstScene();
};

} // namespace dravlon
