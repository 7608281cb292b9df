/* Corvela site script: actions, popups, media, panels and stored values of generated pages */
function popupwnd(url, toolbar, menubar, location, resizable, scrollbars, status, left, top, width, height)
{
   if (left == -1)
   {
      left = (screen.width / 2) - (width / 2);
   }
   if (top == -1)
   {
      top = (screen.height / 2) - (height / 2);
   }
   var features = 'toolbar=' + toolbar + ',menubar=' + menubar + ',location=' + location +
      ',scrollbars=' + scrollbars + ',resizable=' + resizable + ',status=' + status +
      ',left=' + left + ',top=' + top + ',width=' + width + ',height=' + height;
   return window.open(url, '', features);
}

function printElement(id)
{
   var element = document.getElementById(id);
   if (element)
   {
      var saved = document.body.innerHTML;
      document.body.innerHTML = element.innerHTML;
      window.print();
      document.body.innerHTML = saved;
   }
}

function ShowObject(id, show)
{
   var element = document.getElementById(id);
   if (element)
   {
      element.style.visibility = show ? 'visible' : 'hidden';
   }
}

function MoveObject(id, left, top)
{
   var element = document.getElementById(id);
   if (element)
   {
      element.style.left = left + 'px';
      element.style.top = top + 'px';
   }
}

function Rotate(id, angle)
{
   $('#' + id).bdmrotate(angle);
}

function SetImage(id, url)
{
   var element = document.getElementById(id);
   if (element)
   {
      element.src = url;
   }
}

function SetClass(selector, className)
{
   var elements = document.querySelectorAll(selector);
   for (var i = 0; i < elements.length; i++)
   {
      elements[i].setAttribute('class', className);
   }
}

function UpdateClass(selector, className)
{
   var elements = document.querySelectorAll(selector);
   for (var i = 0; i < elements.length; i++)
   {
      var element = elements[i];
      var previous = element.getAttribute('data-class');
      if (previous && element.classList.contains(previous))
      {
         element.classList.remove(previous);
      }
      element.classList.add(className);
      element.setAttribute('data-class', className);
   }
}

function Animate(id, left, top, width, height, opacity, duration, rotate)
{
   var properties = {};
   if (left !== '')
   {
      properties.left = left;
   }
   if (top !== '')
   {
      properties.top = top;
   }
   if (width !== '')
   {
      properties.width = width;
   }
   if (height !== '')
   {
      properties.height = height;
   }
   if (opacity !== '')
   {
      properties.opacity = parseInt(opacity, 10) / 100;
   }
   if (id.indexOf('ts_') === 0)
   {
      var inner = id.substring(3);
      $('#' + inner).stop().animate(properties, duration, 'swing');
   }
   if (rotate !== '')
   {
      properties.rotate = rotate;
   }
   $('#' + id).stop().animate(properties, duration, 'swing');
}

function LoadValue(id, storageKind, fieldKind)
{
   var element = document.getElementById(id);
   var storage = window[storageKind + 'Storage'];
   if (!element || !storage)
   {
      return;
   }
   var value = storage.getItem(id);
   if (value === null || value === undefined)
   {
      return;
   }
   if (fieldKind == 1)
   {
      element.checked = (value == 'true');
   }
   else if (fieldKind == 2)
   {
      element.selectedIndex = value;
   }
   else
   {
      element.value = value;
   }
}

function StoreValue(id, storageKind, fieldKind)
{
   var element = document.getElementById(id);
   var storage = window[storageKind + 'Storage'];
   if (!element || !storage)
   {
      return;
   }
   if (fieldKind == 1)
   {
      storage.setItem(id, element.checked);
   }
   else if (fieldKind == 2)
   {
      storage.setItem(id, element.selectedIndex);
   }
   else
   {
      storage.setItem(id, element.value);
   }
}

function PlayAudio(id)
{
   var element = document.getElementById(id);
   if (element)
   {
      element.play();
   }
}

function PauseAudio(id)
{
   var element = document.getElementById(id);
   if (element)
   {
      element.pause();
   }
}

function StopAudio(id)
{
   var element = document.getElementById(id);
   if (element)
   {
      element.pause();
      element.currentTime = 0;
   }
}

function ToggleHelper(mode, id, show, effect, duration, easing)
{
   var options = {};
   var directions = ['horizontal', 'vertical', 'left', 'right', 'up', 'down'];
   for (var i = 0; i < directions.length; i++)
   {
      var at = effect.indexOf(directions[i]);
      if (at >= 0)
      {
         options = { direction: directions[i] };
         effect = effect.substring(0, at);
      }
   }
   var $element = $('#' + id);
   if ($element.css('visibility') == 'hidden')
   {
      $element.css('display', 'none');
      $element.css('visibility', 'visible');
   }
   if (easing)
   {
      options.easing = easing;
   }
   if (mode == 1)
   {
      if (duration == 0)
      {
         $element.toggle();
      }
      else
      {
         $element.toggle(effect, options, duration);
      }
   }
   else if (effect === '')
   {
      $element.css('display', show ? '' : 'none');
   }
   else if (show == 1)
   {
      $element.show(effect, options, duration);
   }
   else
   {
      $element.hide(effect, options, duration);
   }
}

function ShowObjectWithEffect(id, show, effect, duration, easing)
{
   ToggleHelper(0, id, show, effect, duration, easing);
}

function Toggle(id, effect, duration, easing)
{
   ToggleHelper(1, id, 1, effect, duration, easing);
}

function ToggleStyle(id, className, duration, easing)
{
   if (duration == 0)
   {
      $('#' + id).toggleClass(className);
   }
   else
   {
      $('#' + id).toggleClass(className, duration, easing);
   }
}

function SetAnimationState(id, state)
{
   var element = document.getElementById(id);
   if (element)
   {
      element.style.webkitAnimationPlayState = state;
      element.style.MozAnimationPlayState = state;
      element.style.msAnimationPlayState = state;
      element.style.animationPlayState = state;
   }
}

function AnimationResume(id)
{
   SetAnimationState(id, 'running');
}

function AnimationPause(id)
{
   SetAnimationState(id, 'paused');
}

function AnimateCss(id, name, delay, duration)
{
   var element = document.getElementById(id);
   if (!element)
   {
      return;
   }
   var style = element.style;
   style.webkitAnimationName = '';
   style.MozAnimationName = '';
   style.msAnimationName = '';
   style.animationName = '';
   void element.offsetWidth;
   element.classList.remove('visibility-hidden');
   var prefixes = ['webkit', 'Moz', 'ms'];
   for (var i = 0; i < prefixes.length; i++)
   {
      style[prefixes[i] + 'AnimationDelay'] = delay + 'ms';
      style[prefixes[i] + 'AnimationDuration'] = duration + 'ms';
      style[prefixes[i] + 'AnimationFillMode'] = 'both';
      style[prefixes[i] + 'AnimationName'] = name;
   }
   style.animationDelay = delay + 'ms';
   style.animationDuration = duration + 'ms';
   style.animationFillMode = 'both';
   style.animationName = name;
   $(element).one('webkitAnimationEnd mozAnimationEnd MSAnimationEnd oanimationend animationend', function() {});
}

function StopEvent(event)
{
   if (event)
   {
      if (event.preventDefault)
      {
         event.preventDefault();
      }
      if (event.stopPropagation)
      {
         event.stopPropagation();
      }
   }
}

function ShowPanel(id, event)
{
   StopEvent(event);
   $.panel.show($('#' + id + '_panel'));
}

function HidePanel(id, event)
{
   StopEvent(event);
   $.panel.hide($('#' + id + '_panel'));
}

function TogglePanel(id, event)
{
   StopEvent(event);
   var $panel = $('#' + id + '_panel');
   if ($panel.css('display') == 'none')
   {
      $.panel.show($panel);
   }
   else
   {
      $.panel.hide($panel);
   }
}

function ResponsiveVideo(id)
{
   var $element = $('#' + id);
   var $frame = $element.find('iframe');
   var width = $element.width();
   var height = $element.height();
   var ratio = 16 / 9;
   if (width / ratio < height)
   {
      var frameWidth = Math.ceil(height * ratio);
      $frame.width(frameWidth).height(height).css({ left: (width - frameWidth) / 2, top: 0 });
   }
   else
   {
      var frameHeight = Math.ceil(width / ratio);
      $frame.width(width).height(frameHeight).css({ left: 0, top: (height - frameHeight) / 2 });
   }
}

if (typeof jQuery !== 'undefined')
{
   jQuery.fn.inViewPort = function(entire)
   {
      var $window = jQuery(window);
      var viewTop = $window.scrollTop();
      var viewBottom = viewTop + $window.height();
      var top = this.offset().top;
      var bottom = top + this.outerHeight();
      if (entire)
      {
         return bottom > viewTop && top < viewBottom;
      }
      return top >= viewTop && bottom <= viewBottom;
   };
}
