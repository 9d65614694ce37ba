# The QML units and icons of shared/ that both programs place at the root of their
# resources, beside their own views and controls: the frameless window chrome,
# the modal layer of the undimmed pop-ups, the tool tip's behaviour (each
# program's RRToolTip gives it its look) and the icons both programs show.
function(quorvex_add_shared_qml target prefix)
  set(chrome ${CMAKE_SOURCE_DIR}/shared/chrome)
  qt_add_resources(${target} "${prefix}_window_chrome"
    PREFIX "/"
    BASE ${chrome}
    FILES
      ${chrome}/ChromeIconButton.qml ${chrome}/WindowControls.qml ${chrome}/FramelessResizeArea.qml
      ${chrome}/CornerGlowBackground.qml ${chrome}/PointerShield.qml ${chrome}/svg/window-square.svg
      ${chrome}/svg/window-restore.svg)
  set(tooltip ${CMAKE_SOURCE_DIR}/shared/tooltip)
  qt_add_resources(${target} "${prefix}_tool_tip"
    PREFIX "/"
    BASE ${tooltip}
    FILES ${tooltip}/DismissibleToolTip.qml ${tooltip}/ShownToolTip.js)
  set(icons ${CMAKE_SOURCE_DIR}/shared/icons)
  qt_add_resources(${target} "${prefix}_shared_icons"
    PREFIX "/"
    BASE ${icons}
    FILES
      ${icons}/svg/settings.svg ${icons}/svg/stop.svg ${icons}/svg/download.svg ${icons}/svg/exit.svg
      ${icons}/svg/support.svg ${icons}/svg/zoom_in.svg ${icons}/svg/zoom_out.svg ${icons}/svg/fit.svg
      ${icons}/svg/backward.svg ${icons}/svg/forward.svg ${icons}/svg/go.svg ${icons}/svg/plus.svg)
endfunction()
