-- The device database: panel models, their finishes, buttons and colours.
-- Yes/No columns hold -1 for yes and 0 for no. Saved queries are views; a saved
-- query with a parameter exposes a column of the parameter's name to filter on.

CREATE TABLE "Dovizero Definitions" (
  "Panel_Name" TEXT PRIMARY KEY,
  "New_Panel_Name" TEXT,
  "ClassID" INTEGER,
  "CombinableSpacesAllowed" TEXT,
  "AllowedCombinableButtons" TEXT,
  "AllowedEngravableText" TEXT,
  "Panel ID" INTEGER,
  "Release" INTEGER DEFAULT 0,
  "IsDiscontinued" INTEGER DEFAULT 0,
  "IsEngravable" INTEGER DEFAULT -1,
  "BezelFinishGroupId" INTEGER,
  "Description" TEXT,
  "PanelWidth" INTEGER,
  "PanelHeight" INTEGER,
  "MinCodeVersion" INTEGER DEFAULT 0,
  "HasGroupTitle" INTEGER DEFAULT 0,
  "HasPanelLayout" INTEGER DEFAULT 0,
  "IsReadOnly" INTEGER DEFAULT 0,
  "TemplateName" TEXT,
  "IsProgrammableOnly" INTEGER DEFAULT 0,
  "CanExcludeAreas" INTEGER DEFAULT 0,
  "HasIndividualPhysicalButtons" INTEGER DEFAULT -1
);

-- The older, narrower view of the definitions.
CREATE VIEW "Panel Definitions" AS
  SELECT "Panel_Name", "BezelFinishGroupId", "PanelWidth", "PanelHeight", "Description", "IsEngravable"
  FROM "Dovizero Definitions";

CREATE VIEW "GetEngravablePanels" AS
  SELECT "Panel_Name", "Description", "BezelFinishGroupId", "PanelWidth", "PanelHeight",
         NULL AS "BezelImageFileName", NULL AS "BezelPrintImageFileName", "ClassID",
         "CombinableSpacesAllowed", "AllowedCombinableButtons", "AllowedEngravableText",
         "HasGroupTitle", "HasPanelLayout", "IsReadOnly", "TemplateName",
         -("IsEngravable" <> 0) AS "IsEngravableParam"
  FROM "Dovizero Definitions"
  ORDER BY "Panel_Name";

CREATE TABLE "BezelFinishes" (
  "BezelFinishName" TEXT,
  "New BezelFinishName" TEXT,
  "BezelImageFileName" TEXT,
  "BezelPrintImageFileName" TEXT,
  "IsRelease" INTEGER DEFAULT -1,
  "BezelFinishId" INTEGER PRIMARY KEY,
  "ModelId" TEXT,
  "New ModelId" TEXT,
  "BezelFinishGroupId" INTEGER,
  "InlayColorGroupId" INTEGER DEFAULT 0,
  "BezelTextColorGroupId" INTEGER DEFAULT 0,
  "ButtonCapColorGroupId" INTEGER DEFAULT 0,
  "TextCapColorGroupId" INTEGER DEFAULT 0,
  "ButtonGroupId" INTEGER,
  "IsDefault" INTEGER DEFAULT 0,
  "NumButtons" INTEGER,
  "BezelColorId" INTEGER,
  "InlayColorId" INTEGER DEFAULT 0,
  "CapColorId" INTEGER,
  "TextColorId" INTEGER,
  "PrintTextColorId" INTEGER,
  "AreaColorId" INTEGER,
  "Display Description" TEXT,
  "IsEngraveLabel" INTEGER DEFAULT 0,
  "IsSideway" INTEGER DEFAULT 0,
  "IsEngraveOnBezelOnly" INTEGER DEFAULT 0,
  "IsPaperCut" INTEGER DEFAULT 0,
  "IsDiscontinued" INTEGER DEFAULT 0
);

CREATE TABLE "Buttons" (
  "ButtonId" INTEGER PRIMARY KEY,
  "ButtonGroupId" INTEGER,
  "PanelButtonNumber" INTEGER,
  "TabOrder" INTEGER,
  "ButtonLayoutOrder" REAL DEFAULT -1,
  "XTopLeft" INTEGER,
  "YTopLeft" INTEGER,
  "XBottomRight" INTEGER,
  "YBottomRight" INTEGER,
  "IsButton" INTEGER DEFAULT -1,
  "CapLeft" INTEGER DEFAULT 0,
  "CapTop" INTEGER DEFAULT 0,
  "CapRight" INTEGER DEFAULT 0,
  "CapBottom" INTEGER DEFAULT 0,
  "MaxTextLines" INTEGER DEFAULT 2,
  "CutPathLeft" INTEGER DEFAULT 0,
  "CutPathTop" INTEGER DEFAULT 0,
  "CutPathRight" INTEGER DEFAULT 0,
  "CutPathBottom" INTEGER DEFAULT 0,
  "MaxTextLengthPerLine" INTEGER DEFAULT 12,
  "ComboId" INTEGER DEFAULT 0,
  "TopLeftComboId" INTEGER DEFAULT 0,
  "ButtonNameInReport" TEXT,
  "InitiallyVisible" INTEGER DEFAULT -1,
  "CanVisibilityChange" INTEGER DEFAULT 0,
  "HasLED" INTEGER DEFAULT 0,
  "CanChooseLED" INTEGER DEFAULT 0,
  "TransparentBackground" INTEGER DEFAULT 0,
  "IsEnlarged" INTEGER DEFAULT 0,
  "IsEnlargable" INTEGER DEFAULT 0,
  "EnlargeTo" INTEGER DEFAULT 0,
  "IsOriginalLF" INTEGER DEFAULT -1,
  "IsObsolete" INTEGER DEFAULT 0,
  "FontHeightMM" REAL DEFAULT 0,
  "LineSpacingIN" REAL DEFAULT 0,
  "ArialFontHeightMM" REAL DEFAULT 0,
  "TalvorinFontHeightMM" REAL DEFAULT 0,
  "LineHeightIN" REAL DEFAULT 0,
  "CombineGroupId" INTEGER DEFAULT -1,
  "JustificationHorz" INTEGER DEFAULT 1,
  "JustificationVert" INTEGER DEFAULT 4,
  "DefaultFontOne" TEXT,
  "DefaultFieldOne" TEXT,
  "DefaultFontTwo" TEXT,
  "DefaultFieldTwo" TEXT,
  "IsSpacer" INTEGER DEFAULT 0,
  "ButtonType" INTEGER DEFAULT 0,
  "ShinglePos" INTEGER DEFAULT 1
);

CREATE VIEW "qryButtons" AS
  SELECT "ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "ButtonLayoutOrder",
         "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight", "EnlargeTo",
         "IsEnlarged", "IsEnlargable", "InitiallyVisible", "CanVisibilityChange", "HasLED",
         "CanChooseLED", "TransparentBackground", "IsButton", "IsObsolete", "IsOriginalLF",
         "MaxTextLengthPerLine", "MaxTextLines", "ButtonNameInReport",
         "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN", "CombineGroupId",
         "CapLeft", "CapTop", "CapRight", "CapBottom", "ComboId", "TopLeftComboId",
         "CutPathLeft", "CutPathTop", "CutPathRight", "CutPathBottom",
         "JustificationHorz", "JustificationVert",
         "DefaultFontOne", "DefaultFieldOne", "DefaultFontTwo", "DefaultFieldTwo"
  FROM "Buttons"
  ORDER BY "ButtonGroupId", "PanelButtonNumber";

CREATE TABLE "VISTREL2-Buttons" (
  "ButtonId" INTEGER PRIMARY KEY,
  "ButtonGroupId" INTEGER,
  "PanelButtonNumber" INTEGER,
  "TabOrder" INTEGER,
  "XTopLeft" INTEGER,
  "YTopLeft" INTEGER,
  "XBottomRight" INTEGER,
  "YBottomRight" INTEGER,
  "EnlargeTo" INTEGER DEFAULT 0,
  "IsEnlarged" INTEGER DEFAULT 0,
  "IsEnlargable" INTEGER DEFAULT 0,
  "InitiallyVisible" INTEGER DEFAULT -1,
  "CanVisibilityChange" INTEGER DEFAULT 0,
  "HasLED" INTEGER DEFAULT 0,
  "CanChooseLED" INTEGER DEFAULT 0,
  "TransparentBackground" INTEGER DEFAULT 0,
  "IsButton" INTEGER DEFAULT -1,
  "MaxTextLengthPerLine" INTEGER DEFAULT 10,
  "MaxTextLines" INTEGER DEFAULT 2,
  "ButtonNameInReport" TEXT,
  "CapLeft" INTEGER DEFAULT 0,
  "CapTop" INTEGER DEFAULT 0,
  "CapRight" INTEGER DEFAULT 0,
  "CapBottom" INTEGER DEFAULT 0,
  "ComboId" INTEGER DEFAULT 0,
  "TopLeftComboId" INTEGER DEFAULT 0,
  "CutPathLeft" INTEGER DEFAULT 0,
  "CutPathTop" INTEGER DEFAULT 0,
  "CutPathRight" INTEGER DEFAULT 0,
  "CutPathBottom" INTEGER DEFAULT 0,
  "ArialFontHeightMM" REAL DEFAULT 0,
  "TalvorinFontHeightMM" REAL DEFAULT 0,
  "LineHeightIN" REAL DEFAULT 0
);

CREATE TABLE "ColorGroups" (
  "ColorGroupId" INTEGER PRIMARY KEY,
  "ColorGroupName" TEXT
);

CREATE TABLE "Colors" (
  "ColorId" INTEGER PRIMARY KEY,
  "ColorGroupId" INTEGER,
  "Red" INTEGER,
  "Green" INTEGER,
  "Blue" INTEGER,
  "Name" TEXT,
  "Transparent" INTEGER DEFAULT 0
);

CREATE TABLE "NewProgrammableButtons" (
  "PanelName" TEXT,
  "InputCue" TEXT,
  "OutputCue" TEXT,
  "ButtonNumber" INTEGER,
  "LocalLogic" INTEGER DEFAULT 0,
  "ButtonModelExclusions" TEXT,
  "ButtonName" TEXT,
  "DefaultButtonModel" INTEGER DEFAULT 0,
  "PanelId" INTEGER
);
