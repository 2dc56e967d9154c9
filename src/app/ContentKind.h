#pragma once

// Which manager shows a screen.
enum class ContentKind { Panel, Popup, Overlay };
