// What a scene load needs from its surroundings. The program passes the window's gauge,
// message boxes and the GL texture loader; tests pass recorders.
#pragma once

#include <cstdint>
#include <string>

class IProgressGauge {
  public:
    virtual ~IProgressGauge() = default;
    virtual void SetProgress(int value) = 0;
    virtual void StepIt() = 0;
};

class IMessageSink {
  public:
    virtual ~IMessageSink() = default;
    // A modal box with one OK button; returns when the user closed it.
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
};

class ITextureService {
  public:
    virtual ~ITextureService() = default;
    // path is as the scene names it (MapPath of the map name, SceneFiles.h). On success stores the new
    // texture name in textureId; on failure leaves textureId alone (the loader has told the user).
    virtual bool LoadMap(const std::string& path, std::uint32_t& textureId) = 0;
    virtual void DeleteTexture(std::uint32_t textureId) = 0;
};
