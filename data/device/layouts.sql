-- A touch panel sold in five button layouts, chosen from thumbnails in two columns below
-- the panel. It shares the combinable panel's grid of keys 501 to 508.

INSERT INTO "Dovizero Definitions"
  ("Panel_Name", "New_Panel_Name", "ClassID", "CombinableSpacesAllowed", "AllowedCombinableButtons",
   "AllowedEngravableText", "Panel ID", "Release", "IsDiscontinued", "IsEngravable", "BezelFinishGroupId",
   "Description", "PanelWidth", "PanelHeight", "HasGroupTitle", "HasPanelLayout", "TemplateName")
VALUES
  ('KORVAN-5', 'KORVAN-5 Layouts', 99, '1,2,3', 'All', 'All', 105, -1, 0, -1, 55,
   'Touch panel in five button layouts', 3000, 4500, 0, -1, NULL);

INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description")
VALUES
  (5501, 'Black Blank', 'Black Blank', 'korvan5-black.png', 'korvan5-black-print.png', 'KV5 BLANK (BK)',
   'KV5-N BLANK (BK)', 55, 0, 3, 2, 3, 50, -1, 8, 1, 1, 3, 5, 5, 2, 'Black, no text');

-- Layout 3 is the one a new panel starts with.
INSERT INTO "ButtonLayout"
  ("ButtonLayoutId", "BezelFinishId", "LayoutId", "LayoutOrder", "LayoutConfiguration",
   "ThumbnailLayoutImageFileName", "LayoutImageFileName", "LayoutPrintImageFileName",
   "LayoutImageWidth", "LayoutImageHeight", "LayoutImageTop", "LayoutImageLeft", "LayoutButtonIdVisible", "IsDefault")
VALUES
  (11, 5501, 1, 1, 8,  'korvan5-eight.png', 'korvan5-layout-eight.png', 'korvan5-layout-eight-print.png', 3000, 4500, 0, 0,
   '501,502,503,504,505,506,507,508', 0),
  (12, 5501, 2, 2, 6,  'korvan5-six.emf',   'korvan5-layout-six.png', 'korvan5-layout-six-print.png', 3000, 4500, 0, 0,
   '503,504,505,506,507,508', 0),
  (13, 5501, 3, 3, 4,  'korvan5-four.png',  'korvan5-layout-four.png', 'korvan5-layout-four-print.png', 3000, 4500, 0, 0,
   '501,502,503,504', -1),
  (14, 5501, 4, 4, 41, 'korvan5-left.emf',  'korvan5-layout-left.png', 'korvan5-layout-left-print.png', 3000, 4500, 0, 0,
   '501,503,505,507', 0),
  (15, 5501, 5, 5, 42, 'korvan5-right.png', 'korvan5-layout-right.png', 'korvan5-layout-right-print.png', 3000, 4500, 0, 0,
   '502,504,506,508', 0);

-- Each layout orders its keys, one part a key.
INSERT INTO "PanelPartData"
  ("PartId", "ButtonLayoutId", "PartNumber", "PartCount", "PartDescription", "AreaIds", "IsAreaGrouped", "PartModelName")
SELECT "ButtonLayoutId", "ButtonLayoutId", 'KV5-KEY', length("LayoutButtonIdVisible") - length(replace("LayoutButtonIdVisible", ',', '')) + 1,
       'Key', "LayoutButtonIdVisible", 0, 'KV5-K'
FROM "ButtonLayout" WHERE "BezelFinishId" = 5501;

INSERT INTO "PanelButtonLayoutControlSettings"
  ("PanelId", "Placement", "Left", "Top", "Width", "Height", "ColumnCount", "PanelLayoutWidth", "PanelLayoutHeight",
   "PanelLayoutHorizontalPadding", "PanelLayoutVerticalPadding", "ForcePanelHeight", "ForcePanelWidth",
   "ForcePanelLocation", "PanelLayoutInnerMargin", "PanelLayoutSelectedBackgroundColor", "LabelText", "LabelFontHeight")
VALUES (105, 'Bottom', 0, 460, 300, 640, 2, 130, 195, 10, 13, 0, -1, -1, 6, '255,214,120', 'Button Layouts', 90);
